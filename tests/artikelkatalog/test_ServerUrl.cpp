// Addresses taken apart and put together, and the dialog that does so.
#include "apps/artikelkatalog/CatalogueName.h"
#include "apps/artikelkatalog/ServerDialog.h"
#include "dao/ServerAddress.h"
#include "support/Printing.h"
#include "support/ScriptedForms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;
using namespace mkl;

namespace {

QString again(const QString& url) {
    return ServerUrl::of(url).toString();
}

TEST(ServerUrl, IsPutTogether) {
    EXPECT_EQ((ServerUrl{.database = u"katalog"_s}).toString(), u"postgresql:///katalog"_s);
    EXPECT_EQ((ServerUrl{u"server1"_s, u"5433"_s, u"katalog"_s, u"anna"_s, u"require"_s}).toString(),
              u"postgresql://anna@server1:5433/katalog?sslmode=require"_s);
    EXPECT_EQ((ServerUrl{u"/run/pg"_s, u"5433"_s, u"katalog"_s, u"anna"_s, {}}).toString(),
              u"postgresql://anna@/katalog?host=%2Frun%2Fpg&port=5433"_s);
    EXPECT_EQ((ServerUrl{u"fe80::1"_s, {}, u"k"_s, {}, {}}).toString(), u"postgresql://[fe80::1]/k"_s);
}

TEST(ServerUrl, AnyNameComesBack) {
    const ServerUrl parts{u"server.buero.example"_s, u"6000"_s, u"Größe & Maß/2?"_s, u"anna@büro:x"_s, u"verify-ca"_s};
    const ServerUrl back = ServerUrl::of(parts.toString());
    EXPECT_EQ(back.host, parts.host);
    EXPECT_EQ(back.port, parts.port);
    EXPECT_EQ(back.database, parts.database);
    EXPECT_EQ(back.user, parts.user);
    EXPECT_EQ(back.encryption, parts.encryption);
    EXPECT_EQ(again(u"postgresql:///t1?user=mkl&host=/tmp/x"_s), u"postgresql://mkl@/t1?host=%2Ftmp%2Fx"_s);
    EXPECT_EQ(again(u"postgresql://anna@[::1]:5433/k"_s), u"postgresql://anna@[::1]:5433/k"_s);
    const QString certified = u"postgresql://s/k?sslmode=verify-full&sslrootcert=%2Fa%26b.crt&connect_timeout=5"_s;
    EXPECT_EQ(again(certified), certified);
}

// The engine understands the address as the dialog means it.
TEST(ServerUrl, MeansTheSameToTheDataLayer) {
    const dao::ServerAddress address = dao::serverAddress(
        ServerUrl{u"server1"_s, u"5433"_s, u"Größe & Maß"_s, u"anna b"_s, u"verify-full"_s}.toString());
    EXPECT_EQ(address.host, u"server1"_s);
    EXPECT_EQ(address.port, u"5433"_s);
    EXPECT_EQ(address.database, u"Größe & Maß"_s);
    EXPECT_EQ(address.user, u"anna b"_s);
    EXPECT_FALSE(address.mayBeUnencrypted);
    EXPECT_TRUE(address.isElsewhere);
    EXPECT_EQ(dao::serverAddress(ServerUrl{.host = u"/run/pg"_s, .database = u"k"_s}.toString()).host, u"/run/pg"_s);
}

TEST(ServerUrl, EncryptionFollowsTheHost) {
    for (const QString& host : {u""_s, u"localhost"_s, u"127.0.0.1"_s, u"::1"_s, u"/run/pg"_s})
        EXPECT_EQ((ServerUrl{.host = host, .database = u"k"_s}).usualEncryption(), u"prefer"_s) << host.toStdString();
    for (const QString& host : {u"server1"_s, u"192.168.0.7"_s, u"localhost.example.com"_s})
        EXPECT_EQ((ServerUrl{.host = host, .database = u"k"_s}).usualEncryption(), u"verify-full"_s)
            << host.toStdString();
}

TEST(CatalogueName, OfFilesAndServers) {
    EXPECT_EQ(shownName(u"/a/b/Werkzeug.sqlite"_s), u"Werkzeug.sqlite"_s);
    EXPECT_EQ(shownName(u"postgresql://anna@server1/katalog?sslmode=require"_s), u"katalog auf server1"_s);
    EXPECT_EQ(shownName(u"postgresql:///katalog?host=/run/pg"_s), u"katalog auf diesem Rechner"_s);
    EXPECT_EQ(keptName(u"postgresql:///katalog"_s), u"postgresql:///katalog"_s);
    EXPECT_FALSE(shownName(u"postgresql://anna:geheim@server1/katalog"_s).contains(u"geheim"_s));
}

class ServerDialogTest : public ::testing::Test {
protected:
    template<class Widget>
    static Widget& in(const QDialog& dialog, const char* name) {
        return *dialog.findChild<Widget*>(QLatin1StringView(name));
    }
    static QString encryption(const QDialog& dialog) {
        return in<QComboBox>(dialog, "Encryption").currentData().toString();
    }
};

TEST_F(ServerDialogTest, NeedsADatabase) {
    const ServerDialog dialog({});
    EXPECT_FALSE(in<QPushButton>(dialog, "OK").isEnabled());
    in<QLineEdit>(dialog, "Database").setText(u" katalog "_s);
    EXPECT_TRUE(in<QPushButton>(dialog, "OK").isEnabled());
    EXPECT_EQ(dialog.url(), u"postgresql:///katalog?sslmode=prefer"_s);
}

TEST_F(ServerDialogTest, TheEncryptionFollowsTheHostUntilItIsChosen) {
    const ServerDialog dialog({.database = u"k"_s});
    EXPECT_EQ(encryption(dialog), u"prefer"_s);
    in<QLineEdit>(dialog, "Host").setText(u"server1"_s);
    EXPECT_EQ(encryption(dialog), u"verify-full"_s);
    auto& box = in<QComboBox>(dialog, "Encryption");
    box.setCurrentIndex(box.findData(u"require"_s));
    Q_EMIT box.activated(box.currentIndex());
    in<QLineEdit>(dialog, "Host").setText(u"localhost"_s);
    EXPECT_EQ(encryption(dialog), u"require"_s);
    EXPECT_EQ(dialog.url(), u"postgresql://localhost/k?sslmode=require"_s);
}

TEST_F(ServerDialogTest, BeginsWithWhatItIsGiven) {
    const QString url = u"postgresql://anna@server1:5433/katalog?sslmode=verify-ca"_s;
    const ServerDialog dialog(ServerUrl::of(url));
    EXPECT_EQ(dialog.url(), url);
    EXPECT_EQ(in<QSpinBox>(dialog, "Port").value(), 5433);
}

TEST_F(ServerDialogTest, WhatItDoesNotShowStaysWithItsHost) {
    const QString url = u"postgresql://anna@server1/%1?sslmode=verify-full&sslrootcert=/a.crt"_s;
    const ServerDialog dialog(ServerUrl::of(url.arg(u"katalog"_s)));
    in<QLineEdit>(dialog, "Database").setText(u"anderer"_s);
    EXPECT_EQ(dialog.url(), url.arg(u"anderer"_s));
    in<QLineEdit>(dialog, "Host").setText(u"server2"_s);
    EXPECT_EQ(dialog.url(), u"postgresql://anna@server2/anderer?sslmode=verify-full"_s);
}

TEST_F(ServerDialogTest, EveryFieldHasAnAccessKeyOfItsOwn) {
    const ServerDialog dialog({});
    QStringList keys;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        EXPECT_TRUE(label->buddy()) << label->text().toStdString();
        keys += label->text().sliced(label->text().indexOf(u'&') + 1, 1).toLower();
    }
    keys += {u"o"_s, u"a"_s}; // of the buttons
    EXPECT_EQ(keys.size(), 7);
    EXPECT_EQ(keys.removeDuplicates(), 0);
}

} // namespace
