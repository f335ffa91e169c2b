#pragma once
// Small stateless helpers on lists of numbers, opening lists and paths.

#include "model/Records.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace model
{

// Extremes over every element; the first of equal extremes wins. 0 for an
// empty list.
float MaxOfArray(std::span<const float> values);
float MinOfArray(std::span<const float> values);

// Index of the first largest value from index 1 on (element 0 is not
// looked at); 1 when the list has no element after index 0.
std::int16_t IndexOfMax(std::span<const float> values);

// The elements before the last (a spare) sorted ascending and made unique
// (exact comparison), followed by one zero spare element.
void SortUnique(std::vector<float> &values);

// True when an element at an index below i equals value exactly.
bool OccursBefore(std::span<const float> values, std::int16_t i, float value);

// The elements before the last (a spare) sorted by ascending SillHeight;
// equal sills keep their order.
void SortByLevel(std::vector<OpeningType> &openings);

// The text after the last '\' or '/' of a path; the whole path without one.
std::string FileNameOf(const std::string &path);

// Removes a leading double quote, then a trailing one when it is the first
// quote left; changes the argument and returns it.
std::string StripQuotes(std::string &text);

} // namespace model
