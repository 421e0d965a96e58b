#pragma once
// Reading UTF-8 text one codepoint at a time. Malformed bytes read as U+FFFD, one byte each,
// so broken text still shows and never stalls the reader.
#include <string_view>

namespace engine {

// The codepoint at `text[i]`; advances `i` past it.
char32_t NextCodepoint(std::string_view text, size_t& i);

}  // namespace engine
