#include "Tool.h"
#include "support/Printing.h"

#include <QFile>

using namespace mkl;
using namespace Qt::StringLiterals;

namespace {

class Copy : public testing::Test {
protected:
    Copy() { EXPECT_EQ(tool.run({u"demo"_s, u"a.sqlite"_s}).status, 0); }

    Tool tool;
};

} // namespace

TEST_F(Copy, toANewFile) {
    const ToolResult result = tool.run({u"copy"_s, u"a.sqlite"_s, u"b.sqlite"_s});
    EXPECT_EQ(result.status, 0) << result.errors.toStdString();
    EXPECT_TRUE(result.output.contains(u"500 ARTIKEL\n")) << result.output.toStdString();
    EXPECT_TRUE(result.output.contains(u"Nach 'b.sqlite' kopierte Zeilen: "));
    EXPECT_EQ(result.errors, QString());
    EXPECT_EQ(tool.run({u"tree"_s, u"a.sqlite"_s}).output, tool.run({u"tree"_s, u"b.sqlite"_s}).output);
}

TEST_F(Copy, neverOverWhatIsThere) {
    tool.run({u"demo"_s, u"b.sqlite"_s, u"--articles=3"_s});
    EXPECT_EQ(tool.run({u"copy"_s, u"a.sqlite"_s, u"b.sqlite"_s}).status, 1);
    EXPECT_TRUE(tool.run({u"info"_s, u"b.sqlite"_s}).output.contains(u" 3 ARTIKEL\n"));
    EXPECT_EQ(tool.run({u"copy"_s, u"keine.sqlite"_s, u"c.sqlite"_s}).status, 1);
    EXPECT_EQ(tool.run({u"copy"_s, u"a.sqlite"_s}).status, 2);
    EXPECT_FALSE(QFile::exists(tool.path(u"c.sqlite"_s)));
}

TEST_F(Copy, tellsOfAnotherDigit) {
    tool.run({u"replica"_s, u"digit"_s, u"a.sqlite"_s, u"3"_s});
    const ToolResult result = tool.run({u"copy"_s, u"a.sqlite"_s, u"b.sqlite"_s});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.errors.startsWith(u"Die Replik-Ziffer der Kopie ist 0, die der Vorlage 3."))
        << result.errors.toStdString();
}

TEST_F(Copy, aPasswordInAnAddressIsRefusedByEveryCommandAndNotShown) {
    const QStringList addresses = {u"postgresql://anna:geheim@server/katalog"_s,
                                   u"postgres://anna:ge/heim@server/katalog"_s, u"POSTGRESQL://:geheim@server"_s,
                                   u"postgresql://server:5432/katalog?user=anna&password=geheim"_s,
                                   u"postgresql://anna@server/katalog?sslpassword=geheim"_s};
    for (const QString& address : addresses)
        for (const QStringList& arguments : {QStringList{u"check"_s, address},
                                             {u"copy"_s, u"a.sqlite"_s, address},
                                             {address},
                                             {u"info"_s, u"a"_s, address},
                                             {u"replica"_s, u"init"_s, u"a.sqlite"_s, u"--peer="_s + address}}) {
            const ToolResult result = tool.run(arguments);
            EXPECT_EQ(result.status, 2) << arguments.join(u' ').toStdString();
            EXPECT_FALSE((result.errors + result.output).contains(u"heim"));
            EXPECT_TRUE(result.errors.contains(u"PGPASSWORD"));
        }
}

TEST_F(Copy, aPortOrAUserIsNoPassword) {
    for (const QString& address :
         {u"postgresql://anna@127.0.0.1:1/katalog"_s, u"postgresql://127.0.0.1:1/katalog?user=anna@example.org"_s,
          u"postgresql://anna@[::1]:1/katalog"_s}) {
        const ToolResult result = tool.run({u"check"_s, address});
        EXPECT_EQ(result.status, 1) << result.errors.toStdString();
    }
    EXPECT_EQ(tool.run({u"sql"_s, u"a.sqlite"_s, u"SELECT 'postgresql://a:b@c'"_s}).status, 0);
}
