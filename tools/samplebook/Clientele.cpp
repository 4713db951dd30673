#include "samplebook/Clientele.h"

#include "core/Connection.h"
#include "core/Statuses.h"
#include "platform/system/Clock.h"
#include "samplebook/Diary.h"
#include "samplebook/Dice.h"

#include <QRegularExpression>

namespace duzo::samplebook {
namespace {

constexpr const char* kFirstNames[] = {
    "Alice", "Ben",   "Carmel", "David",  "Elena",  "Frank", "Grace",    "Harpreet", "Irene", "Jack",
    "Karen", "Liam",  "Mei",    "Nikos",  "Olive",  "Peter", "Quentin",  "Rosa",     "Sam",   "Thuy",
    "Una",   "Vince", "Wendy",  "Xavier", "Yasmin", "Zoë",   "Margaret", "Colin",    "Anita"};
constexpr const char* kSurnames[] = {
    "Anderson", "Baker",   "Chen",     "D'Angelo", "Evans",     "Fitzgerald", "Gupta",  "Harris",
    "Ivanovic", "Jones",   "Kelly",    "Lombardi", "McBride",   "Nguyen",     "O'Neil", "Papadopoulos",
    "Quinn",    "Roberts", "Singh",    "Taylor",   "Underwood", "van Dijk",   "Walsh",  "Young",
    "Zammit",   "Müller",  "Campbell", "Tran",     "Murphy",    "Lee",        "Wilson", "Kowalski",
    "Bennett",  "Haddad",  "Russo",    "Stewart",  "Doyle"};
constexpr const char* kStreets[] = {"Acacia Avenue",  "Banksia Street", "Canterbury Road", "Dorset Court",
                                    "Elgar Road",     "Fern Grove",     "Glenview Drive",  "High Street",
                                    "Ironbark Close", "Jacaranda Way",  "Koonung Parade",  "Laurel Lane",
                                    "Station Street", "Union Road",     "Wattle Crescent"};
constexpr const char* kFirms[] = {"Property Management", "Real Estate", "Aged Care", "Body Corporate"};
constexpr const char* kNotes[] = {"Side gate code 2580", "Dog in back yard", "Leave clippings in green bin",
                                  "Ring before coming", "Not before 9 am"};
constexpr const char* kMethods[] = {"EFT",    "EFT",    "EFT",  "CASH",   "CASH",
                                    "CHEQUE", "CHEQUE", "VISA", "MASTER", "DIRECT DEBIT"};
constexpr int kFrequencies[] = {7, 7, 14, 14, 14, 14, 14, 14, 14, 21, 21, 28, 28};

struct Suburb {
    const char* name;
    const char* postCode;
};
constexpr Suburb kSuburbs[] = {{"BLACKBURN", "3130"},  {"BOX HILL", "3128"},  {"BALWYN", "3103"},
                               {"BURWOOD", "3125"},    {"DONCASTER", "3108"}, {"MITCHAM", "3132"},
                               {"NUNAWADING", "3131"}, {"RINGWOOD", "3134"},  {"SURREY HILLS", "3127"},
                               {"VERMONT", "3133"}};

enum class Role { Active, BillingAddress, Site, QuoteOnly, Cancelled, Transferred, BadDebtor };

/// The unusual clients stand early in every 200, so that a small book has them all.
Role RoleOf(int number)
{
    static const std::map<int, Role> unusual{
        {10, Role::BillingAddress}, {11, Role::Site},      {12, Role::Site},        {13, Role::Site},
        {20, Role::QuoteOnly},      {21, Role::QuoteOnly}, {22, Role::QuoteOnly},   {23, Role::QuoteOnly},
        {30, Role::Cancelled},      {31, Role::Cancelled}, {40, Role::Transferred}, {45, Role::BadDebtor},
        {50, Role::BillingAddress}, {51, Role::Site},      {52, Role::Site}};
    const auto found = unusual.find(number % 200);
    return found == unusual.end() ? Role::Active : found->second;
}

const char* StatusOf(Role role)
{
    static const std::map<Role, const char*> statuses{
        {Role::Active, ClientStatus::Active},       {Role::BillingAddress, ClientStatus::BillingAddress},
        {Role::Site, ClientStatus::Active},         {Role::QuoteOnly, ClientStatus::QuoteOnly},
        {Role::Cancelled, ClientStatus::Cancelled}, {Role::Transferred, ClientStatus::Transferred},
        {Role::BadDebtor, ClientStatus::BadDebtor}};
    return statuses.at(role);
}

const char* BillingOf(int number, Role role)
{
    const int place = number % 10;
    if (role == Role::BillingAddress || role == Role::Site || place == 1 || place == 5 || place == 8)
        return StatementType::Monthly;
    return place == 2 ? StatementType::WithJob : StatementType::None;
}

QDate WorkdayFrom(QDate day, int workdaysLater)
{
    for (;; day = day.addDays(1)) {
        if (day.dayOfWeek() <= Qt::Friday && workdaysLater-- == 0)
            return day;
    }
}

class ClientWriter {
public:
    explicit ClientWriter(const Business& business) : mBusiness(business) {}

    void Add(int number);
    Clientele Take() { return std::move(mClientele); }

private:
    Payer AddClientRow(int number, Role role);
    void AddRegularWork(int number, ClientID client, QDate ends);
    void AddCasualWork(const Round& regular);
    void AddQuote(int number, ClientID client);
    ClientServiceID AddClientService(const Round& round, const ServiceLine& line, const char* status,
                                     ClientServiceID follows = {});

    const Business& mBusiness;
    Clientele mClientele;
    Dice mDice{1};
};

void ClientWriter::Add(int number)
{
    const Role role = RoleOf(number);
    Payer client = AddClientRow(number, role);
    const bool gone = role == Role::Cancelled || role == Role::Transferred || role == Role::BadDebtor;
    const QDate ends = gone ? Today().addDays(-mDice.Between(40, 150)) : QDate();
    if (role == Role::BadDebtor)
        client.stopsPaying = ends.addDays(-100);
    if (role == Role::Cancelled)
        ExecuteSQL("UPDATE Clients SET Cancelled_Date = ? WHERE Client_ID = ?", ends, client.id);

    if (role != Role::Site)
        mClientele.payers.push_back(client);
    ExecuteSQL("UPDATE Clients SET Billing_Client_ID = ? WHERE Client_ID = ?", mClientele.payers.back().id,
               client.id);

    if (role == Role::QuoteOnly)
        AddQuote(number, client.id);
    else if (role != Role::BillingAddress)
        AddRegularWork(number, client.id, ends);
}

Payer ClientWriter::AddClientRow(int number, Role role)
{
    // The two lists have no common factor in their lengths, so no name comes twice in a thousand.
    const QString firstName = kFirstNames[number * 7 % std::size(kFirstNames)];
    const QString surname = kSurnames[number * 5 % std::size(kSurnames)];
    const QString name =
        role == Role::BillingAddress ? surname + ' ' + mDice.OneOf(kFirms) : firstName + ' ' + surname;
    const QString streetNumber = QString::number(mDice.Between(1, 180));
    const QString street = mDice.OneOf(kStreets);
    const Suburb& suburb = mDice.OneOf(kSuburbs);
    const int mapPage = mDice.Between(45, 62);
    const QString map = QString("%1 %2%3").arg(mapPage).arg(QChar('A' + number % 8)).arg(number % 12 + 1);
    const QString phone = "03 5550 " + mDice.Digits(4);
    const QString mobile = mDice.Percent(50) ? "0491 57" + mDice.Digits(4).insert(1, ' ') : QString();
    const QString mailbox = (firstName + '.' + surname).toLower().normalized(QString::NormalizationForm_D);
    static const QRegularExpression notPlain("[^a-z.]");
    const QString email = number % 4 == 0 ? QString() : QString(mailbox).remove(notPlain) + "@mail.example";

    Payer payer{
        .name = name,
        .address =
            QString("%1\n%2 %3\n%4 %5\n").arg(name, streetNumber, street, suburb.name, suburb.postCode),
        .billing = BillingOf(number, role),
        .method = mDice.OneOf(kMethods)};
    if (payer.method == PaymentMethod::Cheque) {
        payer.bank = mDice.OneOf(kBanks);
        payer.branch = suburb.name;
    }
    payer.id = ExecuteSQL(R"(INSERT INTO Clients (Status, Is_Billed_To, Display_Name, First_Name, Surname,
                                 Street_Number, Street, Suburb, Post_Code, Map, Phone_1, Phone_2, Email, Notes,
                                 Statement_Type, InvoiceWithOutstanding, InvoiceWithNextJob, Last_Payment_Method,
                                 Bank, Bank_Branch, Bank_Account_Name)
                             VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
                          StatusOf(role), role != Role::Site, name, firstName, surname, streetNumber, street,
                          suburb.name, suburb.postCode, map, phone, mobile, email,
                          number % 6 == 1 ? "Referred by a neighbour." : "", payer.billing, number % 2 == 1,
                          number % 3 == 1, payer.method, payer.bank, payer.branch,
                          payer.bank.isEmpty() ? QString() : name)
                   .InsertedKey<ClientID>();
    return payer;
}

void ClientWriter::AddRegularWork(int number, ClientID client, QDate ends)
{
    Round round{.client = client,
                .payer = mClientele.payers.size() - 1,
                .employee = mDice.OneOf(mBusiness.employees),
                .lines = {{mBusiness.mowing, mDice.Price(40, 95)}},
                .frequency = mDice.OneOf(kFrequencies),
                .ends = ends,
                .notes = mDice.Percent(20) ? mDice.OneOf(kNotes) : ""};
    round.nextVisit = WorkdayFrom(Today(), mDice.Between(0, round.frequency / 7 * 5 - 1));
    const ClientServiceID mowing = AddClientService(round, round.lines.front(), JobType::Regular);
    if (number % 4 == 1) {
        round.lines.push_back({mBusiness.edging, mDice.Price(10, 30)});
        AddClientService(round, round.lines.back(), JobType::Regular, mowing);
    }
    mClientele.rounds.push_back(round);
    if (number % 15 == 7 && ends.isNull())
        AddCasualWork(round);
}

void ClientWriter::AddCasualWork(const Round& regular)
{
    const Round casual{.client = regular.client,
                       .payer = regular.payer,
                       .employee = regular.employee,
                       .lines = {{mDice.OneOf(mBusiness.extras), mDice.Price(90, 260)}},
                       .frequency = 0,
                       .nextVisit = WorkdayFrom(regular.nextVisit, 3)};
    AddClientService(casual, casual.lines.front(), JobType::Casual);
    mClientele.rounds.push_back(casual);
}

// Of four such clients, two have an appointment to come, one is thinking it over and one said no.
void ClientWriter::AddQuote(int number, ClientID client)
{
    constexpr const char* kOutcomes[] = {DiaryStatus::Quote, DiaryStatus::Quote, DiaryStatus::QuotePending,
                                         DiaryStatus::QuoteRejected};
    const QString status = kOutcomes[number % 4];
    const QDate day = WorkdayFrom(Today().addDays(status == DiaryStatus::Quote ? 0 : -14), number % 4);
    const Round round{.client = client,
                      .employee = mBusiness.employees.front(),
                      .lines = {{mBusiness.mowing, mDice.Price(50, 90)},
                                {mDice.OneOf(mBusiness.extras), mDice.Price(120, 380)}},
                      .frequency = 0,
                      .nextVisit = day};
    AddClientService(round, round.lines.front(), JobType::QuoteOnly);
    AddDiaryRow({.client = client,
                 .employee = round.employee,
                 .day = day,
                 .status = status,
                 .lines = {round.lines.front()}});

    const QDate written = std::min(day, Today());
    ExecuteSQL("UPDATE Clients SET Quote_Date = ? WHERE Client_ID = ?", written, client);
    const auto quote = ExecuteSQL("INSERT INTO Quotes (Client_ID, Quote_Date, Description) VALUES (?, ?, ?)",
                                  client, written, "Tidy up the garden, then mow every fortnight")
                           .InsertedKey<QuoteID>();
    for (const ServiceLine& line : round.lines) {
        ExecuteSQL("INSERT INTO Quote_Services (Quote_ID, Service_ID, Price, Notes) VALUES (?, ?, ?, ?)",
                   quote, line.service.id, line.price, "Includes taking the green waste away");
    }
}

ClientServiceID ClientWriter::AddClientService(const Round& round, const ServiceLine& line,
                                               const char* status, ClientServiceID follows)
{
    return ExecuteSQL(R"(INSERT INTO Client_Services (Client_ID, Service_ID, Employee_ID, Status, Price,
                             Frequency, Next_Visit, Other_Schedule_Client_Service_ID, Notes)
                         VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))",
                      round.client, line.service.id, round.employee, status, line.price, round.frequency,
                      round.nextVisit, NullIfNone(follows), follows ? QString() : round.notes)
        .InsertedKey<ClientServiceID>();
}

} // namespace

Clientele AddClients(int count, const Business& business)
{
    ClientWriter writer(business);
    for (int number = 1; number <= count; ++number)
        writer.Add(number);
    for (int position = 0; const Suburb& suburb : kSuburbs)
        ExecuteSQL("INSERT INTO Suburb_Position (Suburb_Name, Position) VALUES (?, ?)", suburb.name,
                   ++position);
    return writer.Take();
}

} // namespace duzo::samplebook
