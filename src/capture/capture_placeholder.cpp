// Placeholder until the first real source of this library lands.
namespace { [[maybe_unused]] constexpr int capture_placeholder = 0; }
