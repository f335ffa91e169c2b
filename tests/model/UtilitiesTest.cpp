/*
 * Pins the corner cases of the model's array, sorting and path helpers. The array helpers reserve
 * one slot, either slot 0 or a spare at the end, so the inputs put telling values there; an
 * unwanted read or move would change the result.
 */
#include "model/Utilities.h"

#include <gtest/gtest.h>

namespace
{

TEST(Utilities, Extremes)
{
    const std::vector<float> v{3, 7, 7, 2};
    EXPECT_FLOAT_EQ(model::MaxOfArray(v), 7.0f);
    EXPECT_FLOAT_EQ(model::MinOfArray(v), 2.0f);
    // Slot 0 is skipped, so the 9 does not count, and of the two 7s the first wins, giving 2.
    EXPECT_EQ(model::IndexOfMax(std::vector<float>{9, 3, 7, 7}), 2);
    EXPECT_EQ(model::IndexOfMax(std::vector<float>{9}), 1);
    EXPECT_FLOAT_EQ(model::MaxOfArray({}), 0.0f);
}

TEST(Utilities, SortUniqueKeepsOneSpare)
{
    // The trailing 99 is the spare: it is dropped, and a fresh 0 ends the result.
    std::vector<float> v{4.0f, 1.0f, 4.0f, 2.5f, 99.0f};
    model::SortUnique(v);
    EXPECT_EQ(v, (std::vector<float>{1.0f, 2.5f, 4.0f, 0.0f}));
    EXPECT_TRUE(model::OccursBefore(v, 2, 2.5f));
    // Index 1 holds 2.5 itself, but the search stops before it.
    EXPECT_FALSE(model::OccursBefore(v, 1, 2.5f));
    std::vector<float> empty;
    model::SortUnique(empty);
    EXPECT_EQ(empty.size(), 1u);
}

TEST(Utilities, SortByLevelKeepsEqualSillsInOrder)
{
    std::vector<model::OpeningType> o(4);
    o[0].SillHeight = 1.0f;
    o[0].Name = "a";
    o[1].SillHeight = 0.5f;
    o[2].SillHeight = 1.0f;
    o[2].Name = "c";
    o[3].SillHeight = -5.0f; // the spare is not moved
    model::SortByLevel(o);
    EXPECT_FLOAT_EQ(o[0].SillHeight, 0.5f);
    EXPECT_EQ(o[1].Name, "a");
    EXPECT_EQ(o[2].Name, "c");
    EXPECT_FLOAT_EQ(o[3].SillHeight, -5.0f);
}

TEST(Utilities, PathsAndQuotes)
{
    EXPECT_EQ(model::FileNameOf("C:\\Progetti\\casa.qvx"), "casa.qvx");
    EXPECT_EQ(model::FileNameOf("/home/ing/casa.qvx"), "casa.qvx");
    EXPECT_EQ(model::FileNameOf("C:\\Progetti\\"), "");
    EXPECT_EQ(model::FileNameOf("casa.qvx"), "casa.qvx");
    std::string s = "\"/home/ing/casa 1.qvx\"";
    EXPECT_EQ(model::StripQuotes(s), "/home/ing/casa 1.qvx");
    EXPECT_EQ(s, "/home/ing/casa 1.qvx");
    s = "casa.qvx\"";
    EXPECT_EQ(model::StripQuotes(s), "casa.qvx");
    s = "a\"b\"";
    EXPECT_EQ(model::StripQuotes(s), "a\"b\"");
    s = "\"";
    EXPECT_EQ(model::StripQuotes(s), "");
}

} // namespace
