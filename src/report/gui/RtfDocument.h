#pragma once
// A small RTF reader for what the report and its templates hold, building
// the QTextDocument the preview shows: groups, font and colour tables,
// \plain, \f, \fs, \cf, \b, \i, \ul, \super, \sub, \nosupersub, \par, \line,
// \page, \pard, \ql \qc \qr \qj, \li \ri \fi \sb \sa, \tab with \tx, \tqr /
// \tqc and \tldot, \'hh and \u in Windows-1252, the Symbol font's Latin letters as
// Greek ones, and PNG pictures (\pict\pngblip with \picwgoal / \pichgoal).
// Destinations it does not know ({\*...}, \stylesheet, \info, headers) are
// skipped.

#include <QTextDocument>
#include <QTextFormat>

#include <memory>
#include <string_view>

namespace report
{

// The block property that holds the positions (pixels) of a paragraph's tab
// stops with a dot leader, as a QVariantList of doubles; Qt's own tab stops
// carry no leader, so the view draws the dots (ReportTextView.h).
inline constexpr int LeaderTabsProperty = QTextFormat::UserProperty + 1;

// Fills `document` (cleared first) from RTF bytes.
void ReadRtfInto(QTextDocument &document, std::string_view rtf);

// The Unicode letter a Symbol-font byte shows (Greek for Latin letters).
QChar SymbolFontChar(unsigned char byte);

} // namespace report
