#pragma once

// Whether the kernel's routing tables give this machine a way out, decided from their
// text alone so that the rule can be tested without touching the network.

#include <functional>
#include <string_view>

namespace kvline {

using InterfaceIsUp = std::function<bool(std::string_view name)>;

// True when /proc/net/route (ipv4) or /proc/net/ipv6_route (ipv6) holds a usable default
// route whose interface isUp reports as up. Either text may be empty (family absent).
bool hasDefaultRoute(std::string_view ipv4, std::string_view ipv6, const InterfaceIsUp &isUp);

// The state of one interface from /sys/class/net/<name>/operstate and .../flags.
bool interfaceIsUp(std::string_view operstate, std::string_view flags);

// A name as the kernel prints it in the tables; anything else is never looked up on disk.
bool isPlainInterfaceName(std::string_view name);

} // namespace kvline
