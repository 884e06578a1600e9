namespace { [[maybe_unused]] constexpr int skin_placeholder = 0; }
