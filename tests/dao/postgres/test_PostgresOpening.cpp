// Addresses, passwords and servers that are not there.
#include "dao/OpenedDatabase.h"
#include "dao/ServerAddress.h"
#include "dao/postgres/ServerRole.h"
#include "support/PasswordDemanded.h"

#include <QRegularExpression>

namespace dao {

namespace {

struct Failure {
    Long number = 0;
    QString description, source;
};

Failure failureOf(const QString& address, const QString& password = {}) {
    try {
        DBEngine::CreateWorkspace()->OpenDatabase(address, {.password = password});
    } catch (const mkl::RunTimeError& error) {
        return {error.number(), error.description(), error.source()};
    }
    return {};
}

} // namespace

TEST(PostgresOpening, TellsWhatIsMissing) {
    const TempDatabase file("CREATE TABLE T (Nr INTEGER PRIMARY KEY)");
    QString elsewhere = file.path();
    elsewhere.replace(QRegularExpression(u"///[a-z0-9]+"_s), u"///gibtesnicht"_s);
    const Failure missing = failureOf(elsewhere);
    EXPECT_EQ(missing.number, 3024);
    EXPECT_EQ(missing.description, u"Auf diesem Server gibt es keine Datenbank 'gibtesnicht'."_s);
    EXPECT_EQ(failureOf(withUser(file.path(), u"niemand"_s)).number, 3029);
    const Failure absent = failureOf(u"postgresql:///x?host=/nirgends"_s);
    EXPECT_EQ(absent.number, 3151);
    EXPECT_EQ(absent.description, u"Es besteht keine Verbindung zum Datenbankserver: postgresql:///x"_s);
    EXPECT_EQ(failureOf(u"postgresql://127.0.0.1:1/x"_s).number, 3151);
}

TEST(PostgresOpening, TellsWhatIsNoAddress) {
    EXPECT_EQ(failureOf(u"postgresql://[::1/x"_s).number, 3005);
    EXPECT_EQ(failureOf(u"postgresql://h:port/x"_s).number, 3005);
    EXPECT_EQ(failureOf(u"postgresql://h:70000/x"_s).number, 3005);
    EXPECT_EQ(failureOf(u"postgresql:///x?"_s + QChar(0)).number, 3005);
    const Failure unknown = failureOf(u"postgresql://rechner/x?farbe=rot"_s);
    EXPECT_EQ(unknown.number, 3005);
    EXPECT_EQ(unknown.description, u"Die Adresse des Servers enthält den unbekannten Parameter 'farbe'."_s);
}

TEST(PostgresOpening, RefusesAPasswordInTheAddressAndNeverRepeatsIt) {
    for (const QString& address :
         {u"postgresql://anna:Geheim-1@rechner/x"_s, u"postgresql://anna@rechner/x?password=Geheim-1"_s,
          u"postgres:///x?host=/tmp&password=Geheim-1"_s, u"postgresql:///x?Password=Geheim-1&farbe=rot"_s,
          u"postgresql:///x?%70assword=Geheim-1"_s, u"postgresql:///x?sslpassword=Geheim-1"_s,
          u"postgresql://anna:Geheim-1/@rechner/x"_s, u"postgresql://anna:Geheim-1@[rechner/x"_s}) {
        const Failure failure = failureOf(address);
        EXPECT_EQ(failure.number, 3147) << address.toStdString();
        EXPECT_FALSE((failure.description + failure.source).contains(u"Geheim"_s));
        EXPECT_TRUE(failure.description.contains(u"PGPASSWORD"_s));
    }
    EXPECT_FALSE(failureOf(u"postgresql://rechner:Geheim-1/x"_s).description.contains(u"Geheim"_s)); // no port
}

TEST(PostgresOpening, APasswordIsAskedForCheckedAndKeptForReconnecting) {
    const TempDatabase file(threeRows());
    const ServerRole clerk(file.path(), "mkl_clerk",
                           "GRANT USAGE ON SCHEMA public TO ROLE; GRANT SELECT ON ALL TABLES IN SCHEMA public TO ROLE");
    const mkl::PasswordDemanded demanded(file.path(), "mkl_clerk");
    const Failure needed = failureOf(clerk.url());
    EXPECT_EQ(needed.number, 3148);
    EXPECT_EQ(needed.description, u"Der Server verlangt ein Kennwort für den Benutzer 'mkl_clerk'."_s);
    const Failure wrong = failureOf(clerk.url(), u"Geheim-2"_s);
    EXPECT_EQ(wrong.number, 3031);
    EXPECT_FALSE((wrong.description + wrong.source).contains(u"Geheim"_s));
    const auto workspace = DBEngine::CreateWorkspace();
    const auto database = workspace->OpenDatabase(clerk.url(), {.password = u"Geheim-1"_s});
    const auto count = [&] { return database->OpenRecordset(u"SELECT Count(*) FROM T"_s, dbOpenSnapshot)->value(0); };
    EXPECT_EQ(count(), Variant(3));
    EXPECT_FALSE(database->Name().contains(u"Geheim"_s));
    mkl::runOnServer(file.path(),
                     "SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity WHERE usename = 'mkl_clerk'");
    EXPECT_EQ(errorOf(count), 3043);
    EXPECT_EQ(count(), Variant(3));
}

TEST(PostgresOpening, TellsWhereAnAddressLeads) {
    const auto isElsewhere = [](const QString& address) { return serverAddress(address).isElsewhere; };
    EXPECT_FALSE(isElsewhere(u"postgresql:///x?host=/tmp"_s));
    EXPECT_FALSE(isElsewhere(u"postgresql://localhost/x"_s));
    EXPECT_FALSE(isElsewhere(u"postgresql://127.0.3.1/x"_s));
    EXPECT_FALSE(isElsewhere(u"postgresql://[::1]:5433/x"_s));
    EXPECT_TRUE(isElsewhere(u"postgresql://localhost.beispiel/x"_s));
    EXPECT_TRUE(isElsewhere(u"postgresql://127.0.0.1.beispiel/x"_s));
    EXPECT_TRUE(isElsewhere(u"postgresql://localhost,rechner/x"_s));
    EXPECT_TRUE(isElsewhere(u"postgresql:///x?host=localhost&hostaddr=10.0.0.1"_s));
    const ServerAddress address = serverAddress(u"postgresql://anna@rechner:5433/lager?sslmode=verify-full"_s);
    EXPECT_EQ(address.host, u"rechner"_s);
    EXPECT_EQ(address.port, u"5433"_s);
    EXPECT_EQ(address.user, u"anna"_s);
    EXPECT_EQ(address.database, u"lager"_s);
    EXPECT_EQ(address.shown, u"postgresql://anna@rechner/lager"_s);
    EXPECT_FALSE(address.mayBeUnencrypted);
    EXPECT_FALSE(serverAddress(u"postgresql://rechner/x?sslmode=require"_s).mayBeUnencrypted);
    for (const QString& mode : {u"disable"_s, u"allow"_s, u"prefer"_s})
        EXPECT_TRUE(serverAddress(u"postgresql://rechner/x?sslmode="_s + mode).mayBeUnencrypted);
    EXPECT_TRUE(isServerAddress(u"PostgreSQL://x"_s));
    EXPECT_FALSE(isServerAddress(u"/tmp/postgresql"_s));
}

TEST(PostgresOpening, TheEnvironmentCompletesAnAddress) {
    const auto at = [](const char* mode) {
        qputenv("PGSSLMODE", mode);
        const ServerAddress address = serverAddress(u"postgresql://rechner/x"_s);
        const ServerAddress given = serverAddress(u"postgresql://rechner/x?sslmode=verify-full"_s);
        qunsetenv("PGSSLMODE");
        EXPECT_FALSE(given.mayBeUnencrypted || given.refusesEncryption) << mode;
        return address;
    };
    EXPECT_TRUE(at("disable").refusesEncryption);
    EXPECT_TRUE(at("disable").mayBeUnencrypted);
    EXPECT_FALSE(at("prefer").refusesEncryption);
    EXPECT_TRUE(at("prefer").mayBeUnencrypted);
    EXPECT_FALSE(at("require").mayBeUnencrypted);
}

TEST(PostgresOpening, WithoutTheSchemaOfTheTables) {
    const TempDatabase file(threeRows());
    mkl::runOnServer(file.path(), "ALTER SCHEMA public RENAME TO anders");
    const Failure failure = failureOf(file.path());
    mkl::runOnServer(file.path(), "ALTER SCHEMA anders RENAME TO public");
    EXPECT_EQ(failure.number, 3011);
    EXPECT_EQ(failure.description, u"Der Datenbank fehlt das Schema 'public', in dem die Tabellen stehen."_s);
}

TEST(PostgresOpening, ASocketIsNotEncrypted) {
    const OpenedDatabase o(threeRows());
    EXPECT_FALSE(o.database->isEncrypted());
}

} // namespace dao
