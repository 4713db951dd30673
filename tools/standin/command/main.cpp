// Runs the stand-in franchise server and mail server until it is interrupted.

#include "standin/StandInMailServer.h"
#include "standin/StandInServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

using namespace duzo::standin;

namespace {

void Print(const QString& text)
{
    std::cout << (text + '\n').toStdString() << std::flush;
}

void PrintRequest(const Request& request)
{
    constexpr qsizetype kLongestValue = 80;
    Print(request.method);
    for (const auto& [name, value] : request.fields) {
        if (!name.isEmpty() && name != "Password" && name != "Session_Key")
            Print("    " + name + " = " + value.left(kLongestValue).simplified());
    }
}

void PrintMail(const StandInMailServer::Mail& mail)
{
    Print("SMTP\n" + mail.message);
}

// `choice` is as in "KestrosDuzo/Upload_File=hang".
void ScriptFault(StandInServer& server, const QString& choice)
{
    const QHash<QString, Reply> faults{
        {"hang", Reply::Hang()},          {"close", Reply::Close()},
        {"cut-short", Reply::CutShort()}, {"http-error", Reply::HttpError(500)},
        {"bad-xml", Reply::BrokenXML()},  {"bad-deflate", Reply::BrokenDeflate()},
    };
    const QString fault = choice.section('=', 1);
    if (!faults.contains(fault))
        throw std::runtime_error("There is no fault \"" + fault.toStdString() + "\".");
    server.Answer(choice.section('=', 0, 0), faults.value(fault));
}

} // namespace

int main(int argc, char* argv[])
try {
    const QCoreApplication application(argc, argv);
    const QCommandLineOption port("port", "The port to listen on.", "number", "8480");
    const QCommandLineOption fail("fail",
                                  "Answer a method with a fault: hang, close, cut-short, "
                                  "http-error, bad-xml or bad-deflate.",
                                  "Service/Method=fault");
    QCommandLineParser arguments;
    arguments.setApplicationDescription("Stands in for the franchise server on this computer.");
    arguments.addHelpOption();
    arguments.addOptions({port, fail});
    arguments.process(application);

    const StandInMailServer mailServer(PrintMail);
    StandInServer server({.port = arguments.value(port).toUShort(), .onRequest = PrintRequest});
    server.Answer("KestrosDuzo/Get_Mail_Server", Reply::Fields({{"SMTP_Server", mailServer.Address()}}));
    for (const QString& choice : arguments.values(fail))
        ScriptFault(server, choice);

    Print("Listening. Put this into kj.ini in the program folder:\n\n" + server.SettingsText());
    return QCoreApplication::exec();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
