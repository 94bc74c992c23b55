/*
 * Checks StrList with GoogleTest: adding, reading, replacing and removing items, splitting a text
 * into words, the three joins and their separate global results, both sorts, and printing. Most
 * tests rebuild the list's contents through items() and check the links through expect_consistent.
 */
#include "runtime/strlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> items(const StrList& list) {
    std::vector<std::string> out;
    for (uint32_t i = 0; i < list.count; i++) {
        const char* t = list.get(i);
        // get walks from first for each index, so this costs O(count²), which is fine for small
        // test lists.
        out.push_back(t ? t : "<none>");
    }
    return out;
}

// Checks the invariants every operation but reset keeps.
void expect_consistent(const StrList& list) {
    // The nodes are counted by following next, not through node_at, so a stale count or last
    // pointer shows up as a mismatch.
    uint32_t n = 0;
    const StrListNode* last = nullptr;
    for (const StrListNode* node = list.first; node; node = node->next) {
        n++;
        last = node;
    }
    EXPECT_EQ(n, list.count);
    EXPECT_EQ(last, list.last);
    EXPECT_EQ(list.first == nullptr, list.count == 0);
}

TEST(StrList, AppendPrependGetSetIndexOf) {
    StrList list;
    EXPECT_EQ(list.get(0), nullptr);
    EXPECT_EQ(list.index_of("a"), -1);
    EXPECT_EQ(list.append("b"), 1);
    EXPECT_EQ(list.prepend("a"), 1);
    // The duplicate "a" at the end lets index_of show that it returns the lower index.
    EXPECT_EQ(list.append("a"), 1);
    // Null is rejected before any node is made, so count stays at 3.
    EXPECT_EQ(list.append(nullptr), 0);
    EXPECT_EQ(list.prepend(nullptr), 0);
    expect_consistent(list);
    EXPECT_EQ(items(list), (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(list.item_count(), 3);

    EXPECT_EQ(list.index_of("a"), 0);  // the lower of two equal items
    EXPECT_EQ(list.index_of("c"), -1);
    EXPECT_EQ(list.index_of(nullptr), -1);

    EXPECT_EQ(list.get(3), nullptr);
    EXPECT_EQ(list.set(3, "x"), 0);
    EXPECT_EQ(list.set(2, "c"), 1);
    // Setting null still returns 1, and the item is then without text.
    EXPECT_EQ(list.set(0, nullptr), 1);
    EXPECT_EQ(list.get(0), nullptr);
    EXPECT_EQ(list.index_of("a"), -1);  // an item without text never matches
    EXPECT_EQ(items(list), (std::vector<std::string>{"<none>", "b", "c"}));

    // The item's own text is copied before the old one is freed.
    EXPECT_EQ(list.set(1, list.get(1)), 1);
    EXPECT_EQ(items(list), (std::vector<std::string>{"<none>", "b", "c"}));
}

TEST(StrList, KeepsItsOwnCopies) {
    // The array is writable, so changing it after append shows the list kept its own copy.
    char word[] = "abc";
    StrList list;
    list.append(word);
    word[0] = 'X';
    EXPECT_STREQ(list.get(0), "abc");
}

TEST(StrList, PopsDownToEmptyAndStaysUsable) {
    StrList list;
    EXPECT_EQ(list.pop_front(), 0);
    EXPECT_EQ(list.pop_back(), 0);

    list.append("a");
    // Popping the only node must clear last as well as first.
    EXPECT_EQ(list.pop_back(), 1);
    expect_consistent(list);
    list.append("b");
    EXPECT_EQ(list.pop_front(), 1);
    expect_consistent(list);
    EXPECT_EQ(list.first, nullptr);
    EXPECT_EQ(list.last, nullptr);

    list.append("x");
    list.append("y");
    list.append("z");
    // Popping from three nodes takes the path that walks to the node before last.
    EXPECT_EQ(list.pop_back(), 1);
    expect_consistent(list);
    EXPECT_EQ(items(list), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(list.pop_front(), 1);
    EXPECT_EQ(items(list), (std::vector<std::string>{"y"}));
    list.append("w");
    expect_consistent(list);

    // clear returns 0 and leaves a list that can be appended to again.
    EXPECT_EQ(list.clear(), 0);
    expect_consistent(list);
    list.append("again");
    EXPECT_EQ(items(list), (std::vector<std::string>{"again"}));
}

TEST(StrList, ResetForgetsWithoutFreeing) {
    StrList list;
    list.append("a");
    list.append("b");
    StrListNode* held = list.first;
    EXPECT_EQ(list.reset(), 0);
    EXPECT_EQ(list.count, 0u);
    EXPECT_EQ(list.first, nullptr);
    EXPECT_EQ(list.last, nullptr);
    // reset leaves the nodes and their texts intact.
    EXPECT_STREQ(held->text, "a");
    // The caller now holds the nodes and frees them.
    while (held) {
        StrListNode* next = held->next;
        delete held;
        held = next;
    }
}

TEST(StrList, ConstructorSplitsOnBytesOutsideVisibleAscii) {
    struct Case {
        const char* text;
        std::vector<std::string> want;
    };
    // Tab, CR, LF and 0x01 fall below 0x21. DEL and bytes from 0x80 lie above 0x7E. '!' and '~'
    // are the bounds and stay inside words.
    const Case cases[] = {
        {nullptr, {}},
        {"", {}},
        {"   \t \r\n ", {}},
        {"  a\tbb\r\nccc  d", {"a", "bb", "ccc", "d"}},
        {"ab\x80"
         "cd \x7f"
         "e\xff",
         {"ab", "cd", "e"}},
        {"x\x01y", {"x", "y"}},
        {"!~", {"!~"}},
    };
    for (const Case& c : cases) {
        StrList list(c.text);
        EXPECT_EQ(items(list), c.want) << (c.text ? c.text : "<none>");
        expect_consistent(list);
    }
}

TEST(StrList, JoinQuotedIsTheCommandLineForm) {
    StrList list;
    list.append("a");
    list.append("b");
    EXPECT_STREQ(list.join_quoted(" "), "\"a\" \"b\"");
    // With a null separator the quoted items sit directly against each other.
    EXPECT_STREQ(list.join_quoted(nullptr), "\"a\"\"b\"");

    StrList odd;
    odd.append("with blank");
    odd.append("");
    odd.append("q\"uote\\");
    // Texts go between the quotes unchanged; empty text gives two quotes.
    EXPECT_STREQ(odd.join_quoted(","), "\"with blank\",\"\",\"q\"uote\\\"");

    StrList one;
    one.append("only");
    EXPECT_STREQ(one.join_quoted(" "), "\"only\"");
}

TEST(StrList, JoinSkipsItemsWithoutTextButKeepsEmptyOnes) {
    StrList list;
    list.append("a");
    list.append("");
    list.append("b");
    list.append("gone");
    list.set(3, nullptr);
    // The empty text keeps its field, giving two adjacent commas. The item without text drops out
    // together with its separator.
    EXPECT_STREQ(list.join(","), "a,,b");
    EXPECT_STREQ(list.join(nullptr), "ab");
}

TEST(StrList, JoinsOfListsWithoutTextGiveNoneOrEmpty) {
    StrList empty;
    EXPECT_EQ(empty.join(" "), nullptr);
    EXPECT_EQ(empty.join_quoted(" "), nullptr);
    EXPECT_EQ(empty.join_quote_spaced(" "), nullptr);

    StrList blank;
    blank.append("x");
    blank.set(0, nullptr);
    // join_items never allocates when no item has text, whereas join_quote_spaced allocates one
    // byte as soon as a node exists.
    EXPECT_EQ(blank.join(" "), nullptr);
    EXPECT_EQ(blank.join_quoted(" "), nullptr);
    EXPECT_STREQ(blank.join_quote_spaced(" "), "");
}

TEST(StrList, JoinQuoteSpacedQuotesOnlyTextsWithABlank) {
    StrList list;
    list.append("a b");
    list.append("c");
    list.append("tab\there");
    // The tab stays unquoted because only a space triggers quoting.
    EXPECT_STREQ(list.join_quote_spaced(","), "\"a b\",c,tab\there");

    StrList lead;
    lead.append("lost");
    lead.append("c");
    lead.set(0, nullptr);
    // A first node without text still counts as the first node.
    EXPECT_STREQ(lead.join_quote_spaced(","), ",c");

    // The one block is sized for every separator, however long, and for the
    // quotes: a short count overruns it.
    const std::string sep(300, '-');
    StrList many;
    many.append("x");
    many.append("y z");
    many.append("w");
    // The block is sized 1 + 303 + 305 + 303 = 912 bytes, and 607 of them are used.
    EXPECT_EQ(std::string(many.join_quote_spaced(sep.c_str())), "x" + sep + "\"y z\"" + sep + "w");
}

TEST(StrList, EachJoinOwnsItsOwnResult) {
    StrList ab;
    ab.append("a");
    ab.append("b");
    const char* quoted = ab.join_quoted(" ");
    EXPECT_EQ(quoted, strlist_join_quoted_buf);
    ab.join(" ");
    ab.join_quote_spaced(" ");
    EXPECT_STREQ(quoted, "\"a\" \"b\"");  // untouched by the other joins

    StrList empty;
    // This frees the earlier result, so quoted must not be read again.
    EXPECT_EQ(empty.join_quoted(" "), nullptr);
    EXPECT_EQ(strlist_join_quoted_buf, nullptr);  // the old result was freed
    // join keeps its own buffer, which holds the output of the earlier ab.join(" ").
    EXPECT_STREQ(strlist_join_buf, "a b");
}

TEST(StrList, SortTextReadsItsFlagAsAscending) {
    StrList up("B a A");
    up.sort_text(1);
    // Ascending byte order puts every uppercase letter before any lowercase one.
    EXPECT_EQ(items(up), (std::vector<std::string>{"A", "B", "a"}));
    StrList down("B a A");
    down.sort_text(0);
    EXPECT_EQ(items(down), (std::vector<std::string>{"a", "B", "A"}));
    StrList prefix("abc ab \xe9 z");
    prefix.sort_text(1);  // a prefix sorts first
    // The constructor drops the 0xE9 byte, leaving three words.
    EXPECT_EQ(items(prefix), (std::vector<std::string>{"ab", "abc", "z"}));
    // Appended, since the text constructor drops bytes from 0x80 up: 0xE9
    // sorts after z only when bytes compare unsigned.
    StrList high;
    high.append("\xe9");
    high.append("z");
    high.append("a");
    high.sort_text(1);
    EXPECT_EQ(items(high), (std::vector<std::string>{"a", "z", "\xe9"}));
    high.sort_text(0);
    EXPECT_EQ(items(high), (std::vector<std::string>{"\xe9", "z", "a"}));
}

TEST(StrList, SortNumericReadsItsFlagAsDescending) {
    StrList up("10 9 x");
    up.sort_numeric(0);
    // "x" reads as 0 and so sorts below 9. "10" beats "9" by value, not by bytes.
    EXPECT_EQ(items(up), (std::vector<std::string>{"x", "9", "10"}));
    StrList down("10 9 x");
    down.sort_numeric(1);
    EXPECT_EQ(items(down), (std::vector<std::string>{"10", "9", "x"}));
    StrList unstable("2a 2b 1");
    unstable.sort_numeric(0);
    // Tracing ascending order: "1" swaps with "2a" at the front, then "2b" and "2a" are equal and
    // stay put, giving 1, 2b, 2a.
    EXPECT_EQ(items(unstable), (std::vector<std::string>{"1", "2b", "2a"}));
    StrList huge("99999999999999999999 -99999999999999999999 0");
    huge.sort_numeric(0);  // out-of-range values clamp instead of overflowing
    // The two extremes become INT_MIN and INT_MAX, so they still order around 0.
    EXPECT_EQ(items(huge),
              (std::vector<std::string>{"-99999999999999999999", "0", "99999999999999999999"}));
}

TEST(StrList, PrintMarksItemsWithoutText) {
    StrList list;
    list.append("a");
    list.append("b");
    list.set(1, nullptr);
    testing::internal::CaptureStdout();
    list.print();
    StrList().print();
    // An empty list prints nothing, so only the two item lines appear.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a  \n *0 \n");
}

}  // namespace
