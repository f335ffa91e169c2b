#pragma once
// The description of one archive record as formatted text: a heading for
// the kind (none for masonry), the name, the values with their units, and
// the texts chosen by the record's values. The fixed wording is Italian in
// either language; the texts taken from the text table follow it. Numbers
// have three decimals and "." as separator.
//
// The description only reads the record: the mean strengths and moduli it
// prints are computed for the text, and the record keeps its own values.

#include "model/Records.h"
#include "texts/UiTexts.h"

#include <string>
#include <vector>

namespace archives
{

// A piece of the text with its format: size in half-points (16 is 8 pt),
// bold or not. Line ends are "\n" inside the text.
struct DescriptionRun {
    std::string Text;
    int Size = 16;
    bool Bold = false;
};

std::vector<DescriptionRun> DescribeMasonry(const model::MasonryMaterial &m,
                                            const texts::UiTexts &t,
                                            const std::string &codeEdition);
std::vector<DescriptionRun> DescribeTieType(const model::TieType &tie, const texts::UiTexts &t);
std::vector<DescriptionRun> DescribeSlab(const model::SlabType &s, const texts::UiTexts &t);
std::vector<DescriptionRun> DescribeOpening(const model::OpeningType &o, const texts::UiTexts &t);

// All runs joined, without format: what a reader of the text sees.
std::string PlainText(const std::vector<DescriptionRun> &runs);

} // namespace archives
