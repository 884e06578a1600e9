/*
 * Decides from the routing tables' text whether a default route leads out through a live
 * interface. hasDefaultRoute tries IPv4 and turns to IPv6 only if that fails; both cut lines into
 * fields and hand a default entry to usableRoute, which checks flags and name before asking isUp.
 * interfaceIsUp is a separate rule that a caller's isUp can apply to the state it has read. Lines
 * and fields are views into the caller's text, which must stay alive during the call.
 */
#include "RouteTable.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace kvline {
namespace {

// <linux/route.h> and <linux/if.h>; spelled out to keep this file free of system headers.
constexpr std::uint32_t RtfUp = 0x0001;
constexpr std::uint32_t RtfReject = 0x0200;
constexpr std::uint32_t IffUp = 0x1;
constexpr std::uint32_t IffLoopback = 0x8;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A run of blanks separates once and blanks at the ends add no empty field, so column numbers hold
// however the table is padded.
std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

// A last line without a newline still counts, and a final newline adds no empty line: "a\nb" and
// "a\nb\n" both give two calls.
template <typename F> void forEachLine(std::string_view text, F &&f)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        f(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

bool parseHex(std::string_view s, std::uint32_t &value)
{
    // from_chars does not accept a "0x" prefix, so it is removed here.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        s.remove_prefix(2);
    if (s.empty())
        return false;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
    // The whole text must be used up: "12g" fails, and so does a value over 32 bits.
    return ec == std::errc() && ptr == s.data() + s.size();
}

bool allZeroHex(std::string_view s)
{
    if (s.empty())
        return false;
    for (char c : s) {
        if (c != '0')
            return false;
    }
    return true;
}

bool usableRoute(std::string_view flagsText, std::string_view iface, const InterfaceIsUp &isUp)
{
    std::uint32_t flags = 0;
    if (!parseHex(flagsText, flags))
        return false;
    // An "unreachable" default (the kernel keeps one on lo for ipv6) leads nowhere.
    if (!(flags & RtfUp) || (flags & RtfReject))
        return false;
    // The name is checked first because isUp may build a file path from it, as ComputerIsOnline
    // does.
    return isPlainInterfaceName(iface) && isUp(iface);
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT, after a header.
bool ipv4Default(std::string_view text, const InterfaceIsUp &isUp)
{
    bool found = false;
    bool header = true;
    forEachLine(text, [&](std::string_view line) {
        // forEachLine cannot be stopped early; without this a later unusable default would
        // overwrite a true result.
        if (found)
            return;
        if (header) {
            header = false;
            return;
        }
        const auto f = fields(line);
        if (f.size() < 8)
            return;
        // The mask must be zero as well, since a zero destination with another mask covers only
        // part of the addresses.
        if (f[1].size() == 8 && allZeroHex(f[1]) && f[7].size() == 8 && allZeroHex(f[7]))
            found = usableRoute(f[3], f[0], isUp);
    });
    return found;
}

// dest destlen src srclen nexthop metric refcnt use flags iface, no header.
bool ipv6Default(std::string_view text, const InterfaceIsUp &isUp)
{
    bool found = false;
    forEachLine(text, [&](std::string_view line) {
        if (found)
            return;
        const auto f = fields(line);
        if (f.size() < 10)
            return;
        // The second field is the prefix length, which has to be zero for the route to match every
        // address.
        if (f[0].size() == 32 && allZeroHex(f[0]) && allZeroHex(f[1]))
            found = usableRoute(f[8], f[9], isUp);
    });
    return found;
}

} // namespace

bool hasDefaultRoute(std::string_view ipv4, std::string_view ipv6, const InterfaceIsUp &isUp)
{
    return ipv4Default(ipv4, isUp) || ipv6Default(ipv6, isUp);
}

bool interfaceIsUp(std::string_view operstate, std::string_view flagsText)
{
    std::uint32_t flags = 0;
    // Unreadable flags count as none set: "up" is still believed, "unknown" is not.
    if (!parseHex(trim(flagsText), flags))
        flags = 0;
    // Tested before the state, so loopback is refused even when it reports "up".
    if (flags & IffLoopback)
        return false;
    operstate = trim(operstate);
    // With state "unknown", flags 0x1003 count as up and 0x1002 as down.
    if (operstate == "up")
        return true;
    // Tunnels and ppp links often report no operational state; the admin flag is all there is.
    if (operstate == "unknown")
        return (flags & IffUp) != 0;
    return false;
}

bool isPlainInterfaceName(std::string_view name)
{
    // Linux interface names have at most 15 characters; "." and ".." would lead to another
    // directory when used in a path.
    if (name.empty() || name.size() > 15 || name == "." || name == "..")
        return false;
    for (char c : name) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative and be
        // refused as control characters.
        if (c == '/' || isBlank(c) || static_cast<unsigned char>(c) < 0x20)
            return false;
    }
    return true;
}

} // namespace kvline
