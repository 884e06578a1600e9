// Placeholder until the first real source of this library lands.
namespace { [[maybe_unused]] constexpr int palettes_core_placeholder = 0; }
