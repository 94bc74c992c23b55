/*
 * Tests for Generic_Char_Big_Buffer, a table of texts kept in a chain of blocks of 1000 slots,
 * reached through first, last, next and count. Small helpers read the whole table into strings,
 * fill it, count the chain's blocks and check the chain's invariants. The tests cover calls on an
 * empty table, index arithmetic, copying on append, the block boundary, pop_back, drop_last_block
 * and clear, contains, dump output, and both sorts.
 */
#include "runtime/big_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "tests/test_support.h"

namespace {


// Copying and copy-assignment are refused at compile time, so no two tables can ever share one
// chain of blocks.
static_assert(!std::is_copy_constructible<Generic_Char_Big_Buffer>::value, "no copies");
static_assert(!std::is_copy_assignable<Generic_Char_Big_Buffer>::value, "no copies");

// Copies every text in index order into strings, so a whole table can be compared with one
// EXPECT_EQ.
std::vector<std::string> items(const Generic_Char_Big_Buffer& t) {
    std::vector<std::string> out;
    for (uint32_t i = 0; i < t.item_count(); i++)
        out.push_back(t.get(i));
    return out;
}

// An ASSERT inside a void helper returns from the helper only; the calling test goes on, with the
// failure already recorded.
void fill(Generic_Char_Big_Buffer& t, const std::vector<std::string>& texts) {
    for (const std::string& s : texts)
        ASSERT_EQ(t.append(s.c_str()), 1);
}

// Item i holds the decimal text of i, so any index can be checked against std::to_string(i); for
// example, 1235 items end at "1234".
void fill_numbered(Generic_Char_Big_Buffer& t, uint32_t n) {
    for (uint32_t i = 0; i < n; i++)
        ASSERT_EQ(t.append(std::to_string(i).c_str()), 1);
}

uint32_t blocks(const Generic_Char_Big_Buffer& t) {
    uint32_t n = 0;
    for (const Generic_Char_Big_Buffer_Block* b = t.first; b; b = b->next)
        n++;
    return n;
}

// The chain has ceil(count / 1000) blocks, ends at last, and every item holds
// its own text.
void expect_consistent(const Generic_Char_Big_Buffer& t) {
    // Each block holds 1000 items: 0 items need 0 blocks, 1000 need 1, and 1001 need 2.
    EXPECT_EQ(blocks(t), (t.count + 999) / 1000);
    EXPECT_EQ(t.first == nullptr, t.count == 0);
    EXPECT_EQ(t.last == nullptr, t.count == 0);
    // Walks to the chain's end, so that a last pointer left on a block that is no longer the tail
    // is caught.
    const Generic_Char_Big_Buffer_Block* b = t.first;
    while (b && b->next)
        b = b->next;
    EXPECT_EQ(b, t.last);
    if (t.last) {
        EXPECT_EQ(t.last->next, nullptr);
    }
}

// Every call on an empty table gives 0 or null, or does nothing, and leaves the ends null.
TEST(BigBuffer, NewTable) {
    Generic_Char_Big_Buffer t;
    EXPECT_EQ(t.item_count(), 0u);
    EXPECT_EQ(t.get(0), nullptr);
    EXPECT_EQ(t.pop_back(), 0);
    EXPECT_EQ(t.contains(""), 0);
    EXPECT_EQ(t.set(0, "x"), 0);
    t.drop_last_block();
    t.clear();
    t.sort_text(1);
    t.sort_prefix(3, 1);
    expect_consistent(t);
}

// The index splits as block = index / 1000 and slot = index % 1000, and the result is block *
// 1000, the index of that block's first item. For 1234 that gives block 1, slot 234 and 1000. It
// runs on an empty table, so it needs no blocks.
TEST(BigBuffer, LocateComputesWithoutTheChain) {
    Generic_Char_Big_Buffer t;
    uint32_t block = 99, slot = 99;
    EXPECT_EQ(t.locate(1234, block, slot), 1000u);
    EXPECT_EQ(block, 1u);
    EXPECT_EQ(slot, 234u);
    EXPECT_EQ(t.locate(999, block, slot), 0u);
    EXPECT_EQ(block, 0u);
    EXPECT_EQ(slot, 999u);
    EXPECT_EQ(t.locate(2000, block, slot), 2000u);
    EXPECT_EQ(block, 2u);
    EXPECT_EQ(slot, 0u);
}

// Changing word after append leaves the stored "abc" intact, so append keeps its own copy. A null
// text is refused, and an empty one is kept. set only replaces an existing index, and only with a
// non-null text.
TEST(BigBuffer, AppendKeepsCopiesAndGetGivesThem) {
    Generic_Char_Big_Buffer t;
    char word[] = "abc";
    EXPECT_EQ(t.append(word), 1);
    word[0] = 'X';
    EXPECT_EQ(t.append(nullptr), 0);
    EXPECT_EQ(t.append(""), 1);
    EXPECT_EQ(items(t), (std::vector<std::string>{"abc", ""}));
    EXPECT_EQ(t.get(2), nullptr);
    EXPECT_EQ(t.get(0), t.get(0));  // the stored text itself, not a copy

    EXPECT_EQ(t.set(1, "new"), 1);
    EXPECT_EQ(t.set(2, "past"), 0);
    EXPECT_EQ(t.set(0, nullptr), 0);
    EXPECT_EQ(items(t), (std::vector<std::string>{"abc", "new"}));
}

// 1000 items fill exactly one block. Item 1000 opens a second block at slot 0, and the first block
// and item 0's pointer stay where they were.
TEST(BigBuffer, BlocksOfAThousand) {
    Generic_Char_Big_Buffer t;
    fill_numbered(t, 1000);
    EXPECT_EQ(blocks(t), 1u);
    Generic_Char_Big_Buffer_Block* first = t.first;
    const char* item0 = t.get(0);

    ASSERT_EQ(t.append("1000"), 1);
    expect_consistent(t);
    EXPECT_EQ(blocks(t), 2u);
    EXPECT_EQ(t.first, first);  // nothing stored earlier moves
    EXPECT_EQ(t.get(0), item0);
    EXPECT_EQ(t.last->slots[0], t.get(1000));
    EXPECT_STREQ(t.get(1000), "1000");
    EXPECT_STREQ(t.get(999), "999");

    // Popping the lone item of the second block makes the first block the tail again.
    EXPECT_EQ(t.pop_back(), 1);
    expect_consistent(t);
    EXPECT_EQ(t.item_count(), 1000u);
    EXPECT_EQ(t.last, first);
}

// Removing the only item resets both ends to null, and the table takes new items afterwards.
TEST(BigBuffer, PopBackOfTheOnlyItemThenAppendAgain) {
    Generic_Char_Big_Buffer t;
    fill(t, {"one"});
    EXPECT_EQ(t.pop_back(), 1);
    EXPECT_EQ(t.first, nullptr);
    EXPECT_EQ(t.last, nullptr);
    EXPECT_EQ(t.pop_back(), 0);
    fill(t, {"two"});
    expect_consistent(t);
    EXPECT_EQ(items(t), (std::vector<std::string>{"two"}));
}

TEST(BigBuffer, PopBackAcrossBlocks) {
    Generic_Char_Big_Buffer t;
    fill_numbered(t, 2001);
    for (uint32_t left = 2001; left > 0; left--) {
        EXPECT_STREQ(t.get(left - 1), std::to_string(left - 1).c_str());
        ASSERT_EQ(t.pop_back(), 1);
        // The check runs after popping at left 2001, 1001 and 1. That leaves 2000, 1000 and 0
        // items, each the moment a block has just emptied.
        if (left % 1000 == 1)
            expect_consistent(t);
    }
    expect_consistent(t);
}

TEST(BigBuffer, DropLastBlockAndClear) {
    struct Case {
        uint32_t items;
        uint32_t after_drop;
    };
    // A drop always removes the whole last block, full or partial: 2500 gives 2000, 2000 gives
    // 1000, and 1000 or 1 gives 0.
    const Case cases[] = {{2500, 2000}, {2000, 1000}, {1000, 0}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        Generic_Char_Big_Buffer t;
        fill_numbered(t, c.items);
        t.drop_last_block();
        EXPECT_EQ(t.item_count(), c.after_drop);
        expect_consistent(t);
        if (c.after_drop) {
            EXPECT_STREQ(t.get(c.after_drop - 1), std::to_string(c.after_drop - 1).c_str());
        }
        // The table stays usable after a drop: the next item opens a block.
        ASSERT_EQ(t.append("next"), 1);
        // The new item takes the first index after what survived the drop.
        EXPECT_STREQ(t.get(c.after_drop), "next");
        expect_consistent(t);

        // ASan reports any text or block that clear leaves behind.
        fill_numbered(t, c.items);
        t.clear();
        EXPECT_EQ(t.item_count(), 0u);
        expect_consistent(t);
        ASSERT_EQ(t.append("again"), 1);
        expect_consistent(t);
    }
}

// A match is on the whole text, so "x" does not find "x\n". A null text finds nothing, and the
// search reaches items in the second block.
TEST(BigBuffer, Contains) {
    Generic_Char_Big_Buffer t;
    fill(t, {"x\n"});
    EXPECT_EQ(t.contains("x"), 0);
    EXPECT_EQ(t.contains("x\n"), 1);
    EXPECT_EQ(t.contains(nullptr), 0);
    fill_numbered(t, 1500);
    EXPECT_EQ(t.contains("1499"), 1);
    EXPECT_EQ(t.contains("1500"), 0);
}

TEST(BigBuffer, DumpOfAnEmptyTable) {
    Generic_Char_Big_Buffer t;
    StdoutCapture out;
    t.dump();
    // An empty table prints the EMPTY line followed by the header with no items under it.
    EXPECT_EQ(out.finish(), eol("Generic_Char_Big_Buffer - EMPTY\nGeneric_Char_Big_Buffer = \n"));
}

TEST(BigBuffer, DumpPrintsBlockAndSlot) {
    Generic_Char_Big_Buffer t;
    // "%s%n" must come out as given, so the stored text never acts as a format.
    fill(t, {"a", "%s%n", ""});
    StdoutCapture out;
    t.dump();
    EXPECT_EQ(out.finish(), eol("Generic_Char_Big_Buffer = \n"
                                "\t[0][0] = [a]\n"
                                "\t[0][1] = [%s%n]\n"
                                "\t[0][2] = []\n"));

    Generic_Char_Big_Buffer big;
    fill_numbered(big, 1235);
    StdoutCapture big_out;
    big.dump();
    std::string text = big_out.finish();
    // Labels come from the index: item 999 is [0][999], and item 1000 is [1][0].
    EXPECT_NE(text.find(eol("\t[0][999] = [999]\n\t[1][0] = [1000]\n")), std::string::npos);
    EXPECT_NE(text.find(eol("\t[1][234] = [1234]\n")), std::string::npos);
}

TEST(BigBuffer, SortText) {
    struct Case {
        std::vector<std::string> in;
        int flag;
        std::vector<std::string> want;
    };
    // Flag 1 sorts ascending and 0 descending. A text sorts before any longer text it begins, and
    // bytes compare unsigned, so 0xE9 ends up after 'z'. Duplicates stay, and the empty text comes
    // first.
    const Case cases[] = {
        {{"b", "a", "c"}, 1, {"a", "b", "c"}},
        {{"b", "a", "c"}, 0, {"c", "b", "a"}},
        {{"abc", "ab"}, 1, {"ab", "abc"}},
        {{"\xE9", "z", "A"}, 1, {"A", "z", "\xE9"}},  // bytes above 127 sort last
        {{"b", "", "a", "b"}, 1, {"", "a", "b", "b"}},
        {{"only"}, 1, {"only"}},
    };
    for (const Case& c : cases) {
        Generic_Char_Big_Buffer t;
        fill(t, c.in);
        t.sort_text(c.flag);
        EXPECT_EQ(items(t), c.want);
    }
}

TEST(BigBuffer, SortTextAcrossBlocks) {
    Generic_Char_Big_Buffer t;
    // Four-digit zero padding makes byte order match number order, so the sorted table must read
    // 0001 to 1200 across both blocks.
    for (int i = 1200; i > 0; i--) {
        char text[8];
        snprintf(text, sizeof text, "%04d", i);
        ASSERT_EQ(t.append(text), 1);
    }
    t.sort_text(1);
    for (uint32_t i = 0; i < 1200; i++) {
        char text[8];
        snprintf(text, sizeof text, "%04u", i + 1);
        ASSERT_STREQ(t.get(i), text);
    }
    expect_consistent(t);
}

TEST(BigBuffer, SortPrefix) {
    struct Case {
        std::vector<std::string> in;
        int32_t limit;
        int flag;
        std::vector<std::string> want;
    };
    // A limit of zero or below leaves the order alone. The cases show the compared length is the
    // limit when item i is at least that long, and otherwise item i's length less one. So "abd"
    // against "abc" swaps at limit 3 but not at 4, where only "ab" is compared. "bx" against
    // "ayyyy" at limit 5 compares one byte. A trailing "\n" falls outside that length.
    const Case cases[] = {
        {{"b", "a"}, 0, 1, {"b", "a"}},
        {{"bb", "aa"}, -3, 1, {"bb", "aa"}},
        {{"abz", "abc"}, 2, 1, {"abz", "abc"}},
        {{"abd\n", "abc\n"}, 10, 1, {"abc\n", "abd\n"}},  // line ends take no part
        {{"abd", "abc"}, 3, 1, {"abc", "abd"}},
        {{"abd", "abc"}, 4, 1, {"abd", "abc"}},  // both shorter than the limit: 'ab' only
        {{"abc", "abd"}, 3, 0, {"abd", "abc"}},
        {{"", "a"}, 1, 0, {"", "a"}},  // an empty text is never exchanged
        {{"b", ""}, 1, 1, {"b", ""}},
        {{"b", "aa"}, 2, 1, {"b", "aa"}},  // item i of one byte, limit above 1
        {{"bxx", "axx"}, 1, 1, {"axx", "bxx"}},
        {{"bx", "ayyyy"}, 5, 1, {"ayyyy", "bx"}},  // m = 2 - 1 from item i
    };
    for (const Case& c : cases) {
        Generic_Char_Big_Buffer t;
        fill(t, c.in);
        t.sort_prefix(c.limit, c.flag);
        EXPECT_EQ(items(t), c.want) << "limit " << c.limit << " flag " << c.flag;
    }
}

}  // namespace
