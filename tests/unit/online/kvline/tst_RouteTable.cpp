/*
 * Checks two pure parsers: one looks for a usable default route in the text of the kernel's IPv4
 * and IPv6 routing tables, the other judges an interface from its operstate and flags. The tables
 * are built from string fixtures, and the interface lookup is a callback that answers from a map,
 * so neither test depends on the network of the machine. A default route counts when its own flags
 * allow it and the callback reports its interface as up.
 */
#include "online/kvline/RouteTable.h"

#include <QTest>

#include <map>
#include <string>

namespace {

const char Ipv4Header[] =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// Destination and mask are both non-zero, so this route is up but is no default.
const char Ipv4Subnet[] = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
// The kernel's own "unreachable" default on lo, present on every machine with ipv6.
const char Ipv6Unreachable[] =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";

// Zero destination and zero mask make the default route. The flags are hexadecimal text: 0003 is
// up (1) plus gateway (2), and 0201 is up plus reject (0x200).
QByteArray ipv4Default(const char *iface, const char *flags)
{
    return QByteArray(iface) + "\t00000000\t010200C0\t" + flags + "\t0\t0\t0\t00000000\t0\t0\t0\n";
}

// The prefix length 00 marks the default here. Flags come second to last and the interface name
// last, unlike in the IPv4 table where the name leads.
QByteArray ipv6Default(const char *iface, const char *flags)
{
    return "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
           "fd000000000000000000000000000001 00000400 00000002 00000000 " +
           QByteArray(flags) + "     " + iface + "\n";
}

} // namespace

class tst_RouteTable : public QObject
{
    Q_OBJECT
private slots:
    void hasDefaultRoute_needsDefaultOnUpInterface_data();
    void hasDefaultRoute_needsDefaultOnUpInterface();
    void interfaceIsUp_readsOperstateAndFlags_data();
    void interfaceIsUp_readsOperstateAndFlags();
};

void tst_RouteTable::hasDefaultRoute_needsDefaultOnUpInterface_data()
{
    QTest::addColumn<QByteArray>("ipv4");
    QTest::addColumn<QByteArray>("ipv6");
    QTest::addColumn<bool>("online");
    const QByteArray head(Ipv4Header);
    QTest::newRow("ipv4 default on up interface")
        << head + ipv4Default("eth0", "0003") + Ipv4Subnet << QByteArray(Ipv6Unreachable) << true;
    QTest::newRow("ipv4 default on down interface")
        << head + ipv4Default("wlan0", "0003") << QByteArray() << false;
    QTest::newRow("only a subnet route") << head + Ipv4Subnet << QByteArray() << false;
    QTest::newRow("default route not up")
        << head + ipv4Default("eth0", "0002") << QByteArray() << false;
    QTest::newRow("reject default") << head + ipv4Default("eth0", "0201") << QByteArray() << false;
    QTest::newRow("header only") << head << QByteArray() << false;
    QTest::newRow("no tables at all") << QByteArray() << QByteArray() << false;
    // The first IPv4 line is skipped as the header whatever it holds, so a lone route in that
    // place goes unread. The IPv6 table has no header, and its first line counts.
    QTest::newRow("header line is not a route")
        << ipv4Default("eth0", "0003") << QByteArray() << false;
    QTest::newRow("ipv6 default on up interface")
        << head << ipv6Default("eth0", "00000003") + Ipv6Unreachable << true;
    QTest::newRow("ipv6 unreachable default only") << head << QByteArray(Ipv6Unreachable) << false;
    QTest::newRow("ipv6 point-to-point default without gateway")
        << QByteArray() << ipv6Default("ppp0", "00000001") << true;
    QTest::newRow("ipv6 default on down interface")
        << QByteArray() << ipv6Default("wlan0", "3") << false;
    // Malformed fields and blank lines must end in "no route", without reading past the short
    // lines.
    QTest::newRow("garbage") << QByteArray("\x01\x02 zz\n\n\t") << QByteArray("00 00 xx\n")
                             << false;
    // The map below calls this name up, so the expected false can come just from the name being
    // refused before the lookup.
    QTest::newRow("interface name that is a path")
        << head + ipv4Default("../../x", "0003") << QByteArray() << false;
    QTest::newRow("CR LF lines") << QByteArray(head).replace("\n", "\r\n") +
                                        ipv4Default("eth0", "0003")
                                 << QByteArray() << true;
}

void tst_RouteTable::hasDefaultRoute_needsDefaultOnUpInterface()
{
    QFETCH(QByteArray, ipv4);
    QFETCH(QByteArray, ipv6);
    // The transparent comparator lets find take a string_view directly, without building a
    // std::string for each lookup.
    const std::map<std::string, bool, std::less<>> up = {
        {"eth0", true}, {"ppp0", true}, {"wlan0", false}, {"../../x", true}};
    bool oddName = false;
    const bool online = kvline::hasDefaultRoute(
        std::string_view(ipv4.constData(), ipv4.size()),
        std::string_view(ipv6.constData(), ipv6.size()), [&](std::string_view name) {
            // A name that is not in the map counts as down.
            const auto found = up.find(name);
            oddName = oddName || name.find('/') != std::string_view::npos;
            return found != up.end() && found->second;
        });
    QVERIFY2(!oddName, "a name with '/' must never be looked up on disk");
    QTEST(online, "online");
}

void tst_RouteTable::interfaceIsUp_readsOperstateAndFlags_data()
{
    QTest::addColumn<QByteArray>("operstate");
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<bool>("up");
    QTest::newRow("up") << QByteArray("up\n") << QByteArray("0x1003\n") << true;
    QTest::newRow("down") << QByteArray("down\n") << QByteArray("0x1002\n") << false;
    // The up bit is set in 0x1003, but a definite operstate outweighs it.
    QTest::newRow("dormant (wifi not associated)")
        << QByteArray("dormant") << QByteArray("0x1003") << false;
    // Tunnels report "unknown" even while they work, so the lowest flag bit decides: 0x1091 has
    // it, 0x1090 does not.
    QTest::newRow("tunnel: unknown, admin up")
        << QByteArray("unknown\n") << QByteArray("0x1091\n") << true;
    QTest::newRow("tunnel: unknown, admin down")
        << QByteArray("unknown") << QByteArray("0x1090") << false;
    // 0x9 is up (1) plus loopback (8). Loopback is refused although it is up, as it leads to no
    // network.
    QTest::newRow("loopback") << QByteArray("unknown\n") << QByteArray("0x9\n") << false;
    QTest::newRow("unreadable") << QByteArray() << QByteArray() << false;
}

void tst_RouteTable::interfaceIsUp_readsOperstateAndFlags()
{
    QFETCH(QByteArray, operstate);
    QFETCH(QByteArray, flags);
    QTEST(kvline::interfaceIsUp(std::string_view(operstate.constData(), operstate.size()),
                                std::string_view(flags.constData(), flags.size())),
          "up");
}

QTEST_GUILESS_MAIN(tst_RouteTable)
#include "tst_RouteTable.moc"
