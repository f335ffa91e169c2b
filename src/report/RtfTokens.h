#pragma once
// A tokenizer for the RTF the report writes and its templates hold, shared
// by the front-page join and the preview's reader.
//
//   "{" / "}"                 group open / close
//   "\word" ["-"digits] [" "] control word (the delimiting space is eaten)
//   "\'hh"                    one byte given in hex
//   "\x" (x not a letter)     control symbol ("\\", "\{", "\}", "\~", "\*" ...)
//   CR, LF                    ignored
//   anything else             text (raw bytes, runs joined)
// Each token keeps the byte range of its source, so a rewriter can copy it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace report
{

struct RtfToken {
    enum class Kind { GroupOpen, GroupClose, Word, Symbol, HexByte, Text };
    Kind Type = Kind::Text;
    std::string Name;      // Word: the control word; Text: the bytes
    bool HasParam = false; // Word
    long Param = 0;        // Word: its number; HexByte: the byte; Symbol: the char
    std::size_t Begin = 0, End = 0;
};

std::vector<RtfToken> TokenizeRtf(std::string_view rtf);

} // namespace report
