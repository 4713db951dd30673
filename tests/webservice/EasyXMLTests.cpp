#include "webservice/EasyXML.h"

#include "support/sandbox/Sandbox.h"
#include "webservice/WebFailure.h"

namespace duzo::webservice {
namespace {

const QByteArray Clients = R"(<?xml version="1.0" encoding="utf-8"?>
<Reply xmlns="http://example.com/">
  <Client Name="Ng &amp; Sons" code="N1"><Note Name="not a row"/></Client>
  <Other Name="Zoë" Code="" code="Z1"/>
</Reply>)";

TEST(EasyXML, ReadsTheRootsChildrenInOrder)
{
    EasyXML reply(Clients);
    EXPECT_EQ(reply.Field("Name"), "");

    QStringList read;
    while (reply.Read())
        read << reply.Field("Name") << reply.Field("Code") << reply.Field("Missing");

    EXPECT_EQ(read, QStringList({"Ng & Sons", "N1", "", "Zoë", "Z1", ""}));
    EXPECT_EQ(reply.Field("Name"), "");
    EXPECT_FALSE(reply.Read());

    EXPECT_TRUE(reply.Read(0));
    EXPECT_EQ(reply.Field(1), "N1");
    EXPECT_EQ(reply.Field(2), "");
}

TEST(EasyXML, ARootWithAttributesIsItsOwnCurrentRow)
{
    EXPECT_EQ(EasyXML(R"(<Reply result="success"/>)").Field("Result"), "success");

    EasyXML reply(Clients);
    reply.Read();
    const EasyXML first = reply.Row();
    reply.Read();

    EXPECT_EQ(first.Field("Name"), "Ng & Sons");
    EXPECT_EQ(reply.Row(0).Field("Name"), "Ng & Sons");
    EXPECT_EQ(reply.Row("Other").Field("Name"), "Zoë");
    EXPECT_EQ(reply.Row("Nobody").Field("Name"), "");
    EXPECT_EQ(EasyXML().Field("result"), "");
}

TEST(EasyXML, RefusesWhatIsNoWholeRecordSet)
{
    for (const char* document : {
             "",
             "Service Unavailable",
             R"(<Reply result="success"><Row)",
             R"(<Reply result="success"/><Reply/>)",
             R"(<!DOCTYPE r [<!ENTITY a "aaaa">]><r result="&a;"/>)",
             "<html><head/><body>Sign in to the Wi-Fi</body></html>",
         })
        EXPECT_THROW(EasyXML{document}, WebFailure) << document;
}

} // namespace
} // namespace duzo::webservice
