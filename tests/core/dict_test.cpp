/*
 * Checks a dictionary that is stored as a list of pairs: how it goes to and from JSON, and what it
 * does with keys that are repeated, unnamed or absent.
 */
#include "core/dict.h"

#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

REFLECT_ENUM(Fruit, apple, pear);

using DictTest = EngineTest;

TEST_F(DictTest, KeepsTheStoredOrderAndTheFirstPairOfAKey) {
    Dict<Fruit, int> dict;
    dict.Add(Fruit::apple, 99);
    // Reading replaces the apple pair added above. Key 7 names no fruit yet is kept as a number,
    // and its second pair is dropped.
    Json::Parse(R"({"list":[{"key":7,"value":1},{"key":1,"value":2},{"key":7,"value":3}]})").Read(dict);
    EXPECT_THAT(dict.Values(), ElementsAre(1, 2));
    EXPECT_EQ(Json::From(dict).Dump(), R"({"list":[{"key":7,"value":1},{"key":1,"value":2}]})");

    EXPECT_TRUE(dict.Remove(Fruit{7}));
    dict.SetItem(Fruit::pear, 5);
    EXPECT_EQ(Json::From(dict).Dump(), R"({"list":[{"key":1,"value":5}]})");
    dict.Clear();
    // Clear leaves the pair of the last dump in the list, and the next dump brings the list up to
    // date.
    EXPECT_EQ(dict.list.size(), 1u);
    EXPECT_EQ(Json::From(dict).Dump(), R"({"list":[]})");
}

TEST_F(DictTest, RefusesAKeyThatItHasAndLacks) {
    Dict<Fruit, std::string> dict;
    dict.Add(Fruit::pear, "green");
    dict.Add(Fruit::pear, "brown");
    EXPECT_EQ(Logged(Log::Level::Error, "The dictionary already contains the key pear"), 1);
    EXPECT_TRUE(dict.Contains(std::string("green")));
    EXPECT_FALSE(dict.Contains(std::pair(Fruit::pear, std::string("brown"))));
    EXPECT_EQ(dict.GetRandomElement().second, "green");
    EXPECT_THROW(dict.Item(Fruit::apple), std::out_of_range);

    std::pair<Fruit, std::string> array[2];
    dict.CopyTo(array, 1);
    EXPECT_EQ(array[1].second, "green");
    EXPECT_THROW(dict.CopyTo(array, 2), std::out_of_range);
}

}  // namespace
