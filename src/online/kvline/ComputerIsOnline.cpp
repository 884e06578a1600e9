/*
 * Reads the kernel's routing tables and reports whether hasDefaultRoute finds a way out, reading
 * an interface's state only when asked about it.
 */
#include "RouteTable.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

// A file that cannot be opened gives an empty text, which counts as an absent address family.
std::string readSmallFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Reads the routing tables only; nothing is sent, so asking costs no traffic and no delay.
extern "C" __attribute__((visibility("default"))) bool ComputerIsOnline() noexcept
{
    // An exception leaving a noexcept function would end the program, so failure is reported as
    // offline.
    try {
        const std::string ipv4 = readSmallFile("/proc/net/route");
        const std::string ipv6 = readSmallFile("/proc/net/ipv6_route");
        return kvline::hasDefaultRoute(ipv4, ipv6, [](std::string_view name) {
            const std::string dir = "/sys/class/net/" + std::string(name) + '/';
            return kvline::interfaceIsUp(readSmallFile(dir + "operstate"),
                                         readSmallFile(dir + "flags"));
        });
    } catch (...) {
        return false;
    }
}
