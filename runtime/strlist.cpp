/*
 * Keeps an ordered, singly linked list of heap-copied texts and offers lookup, edits, three joins
 * and two in-place sorts. Every node is built by new_node, which copies the caller's text, and
 * each node frees its own text when it is deleted. Edits keep first, last and count in step, and
 * node_at trusts count to bound its walk. Each join frees the previous result of that same join
 * before building a new one, whatever list it was called on.
 */
#include "runtime/strlist.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "runtime/text.h"

// Each global holds the last result of its join. It is null before that join first runs, and again
// after a run that finds no text or runs out of memory.
char* strlist_join_buf = nullptr;
char* strlist_join_quoted_buf = nullptr;
char* strlist_join_spaced_buf = nullptr;

namespace {

// Reads a decimal value the way atoi does, but clamps instead of overflowing.
long long decimal_value(const char* text) {
    // A null text reads as 0. A text such as "2a" reads as 2, and "x" reads as 0.
    if (!text)
        return 0;
    long v = strtol(text, nullptr, 10);
    // strtol saturates at the limits of long, and this clamps the result again to the int range,
    // so "99999999999999999999" gives INT_MAX.
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return v;
}

// Byte-wise unsigned comparison; an item without text sorts as the empty text.
int compare_text(const char* a, const char* b) {
    // strcmp compares bytes as unsigned char, so 0xE9 sorts after 'z'.
    return strcmp(a ? a : "", b ? b : "");
}

// join and join_quoted differ only in the quotes around each item.
char* join_items(const StrListNode* node, const char* separator, bool quoted) {
    char* result = nullptr;
    size_t used = 0;
    size_t sep_len = separator ? strlen(separator) : 0;
    for (; node; node = node->next) {
        if (!node->text)
            continue;
        size_t len = strlen(node->text);
        // The separator is counted only once result exists, that is, from the second item with
        // text on. For "a","b" quoted with " ", the first pass allocates 1+2+1 = 4 bytes and the
        // second 3+4+1 = 8, ending at used = 7.
        size_t extra = len + (quoted ? 2 : 0) + (result ? sep_len : 0);
        char* bigger = static_cast<char*>(realloc(result, used + extra + 1));
        // On failure the partial result is freed, so the caller only ever sees nullptr, never half
        // a join.
        if (!bigger) {
            free(result);
            return nullptr;
        }
        char* out = bigger + used;
        if (result && sep_len) {
            memcpy(out, separator, sep_len);
            out += sep_len;
        }
        if (quoted)
            *out++ = '"';
        memcpy(out, node->text, len);
        out += len;
        if (quoted)
            *out++ = '"';
        *out = '\0';
        used += extra;
        result = bigger;
    }
    return result;
}

}  // namespace

StrListNode::~StrListNode() {
    free(text);
}

StrList::StrList() : count(0), first(nullptr), last(nullptr) {}

StrList::StrList(const char* text) : StrList() {
    if (!text)
        return;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        // Blanks, control bytes, DEL and every byte from 0x80 up all act as separators.
        while (*p && (*p < 0x21 || *p > 0x7E))
            p++;
        const unsigned char* start = p;
        while (*p >= 0x21 && *p <= 0x7E)
            p++;
        if (p > start) {
            size_t len = static_cast<size_t>(p - start);
            char* word = static_cast<char*>(malloc(len + 1));
            // p has already moved past the word, so the loop goes on with the next one.
            if (!word)
                continue;  // a word that cannot be stored is left out
            memcpy(word, start, len);
            word[len] = '\0';
            append(word);
            // append stores its own copy, so this temporary buffer is freed here.
            free(word);
        }
    }
}

StrList::~StrList() {
    StrListNode* node = first;
    while (node) {
        StrListNode* next = node->next;
        delete node;
        node = next;
    }
}

StrListNode* StrList::new_node(const char* text) {
    if (!text)
        return nullptr;
    StrListNode* node = new (std::nothrow) StrListNode;
    if (!node)
        return nullptr;
    // The copy is released by ~StrListNode with free.
    node->text = str_dup_extra(text, 0);
    if (!node->text) {
        delete node;
        return nullptr;
    }
    return node;
}

int StrList::append(const char* text) {
    StrListNode* node = new_node(text);
    if (!node)
        return 0;
    if (last)
        last->next = node;
    else
        first = node;
    last = node;
    count++;
    return 1;
}

int StrList::prepend(const char* text) {
    StrListNode* node = new_node(text);
    if (!node)
        return 0;
    node->next = first;
    first = node;
    if (!last)
        last = node;
    count++;
    return 1;
}

StrListNode* StrList::node_at(uint32_t index) const {
    // Checking against count first means the walk never runs off the end of a consistent list.
    if (index >= count)
        return nullptr;
    StrListNode* node = first;
    for (uint32_t i = 0; i < index && node; i++)
        node = node->next;
    return node;
}

const char* StrList::get(uint32_t index) const {
    StrListNode* node = node_at(index);
    return node ? node->text : nullptr;
}

int StrList::set(uint32_t index, const char* text) {
    StrListNode* node = node_at(index);
    if (!node)
        return 0;
    // Copied before the old text is freed: text may be that very text.
    char* copy = text ? str_dup_extra(text, 0) : nullptr;
    free(node->text);
    node->text = copy;
    return 1;
}

int StrList::index_of(const char* text) const {
    if (!text)
        return -1;
    int index = 0;
    for (StrListNode* node = first; node; node = node->next, index++) {
        // Items without text are skipped, so they never match.
        if (node->text && strcmp(node->text, text) == 0)
            return index;
    }
    return -1;
}

int StrList::pop_front() {
    if (!first)
        return 0;
    StrListNode* node = first;
    first = node->next;
    if (!first)
        last = nullptr;
    delete node;
    count--;
    return 1;
}

int StrList::pop_back() {
    if (!first)
        return 0;
    // A one-node list goes through pop_front, which also clears last.
    if (first == last)
        return pop_front();
    StrListNode* before = first;
    // The list is singly linked, so finding the node before last means walking from first, which
    // costs O(count).
    while (before->next != last)
        before = before->next;
    delete last;
    before->next = nullptr;
    last = before;
    count--;
    return 1;
}

int StrList::clear() {
    while (pop_front()) {
    }
    return 0;
}

int StrList::reset() {
    // The nodes are not freed here. Whoever kept first must delete them, or they leak.
    count = 0;
    first = nullptr;
    last = nullptr;
    return 0;
}

int StrList::item_count() const {
    return static_cast<int>(count);
}

void StrList::print() const {
    for (StrListNode* node = first; node; node = node->next) {
        if (node->text)
            printf("%s  ", node->text);
        else
            fputs(" *0 ", stdout);
        fputs("\n", stdout);
    }
}

const char* StrList::join(const char* separator) {
    // Any pointer returned by an earlier join() becomes invalid here, even one taken from another
    // list.
    free(strlist_join_buf);
    strlist_join_buf = join_items(first, separator, false);
    return strlist_join_buf;
}

const char* StrList::join_quoted(const char* separator) {
    free(strlist_join_quoted_buf);
    strlist_join_quoted_buf = join_items(first, separator, true);
    return strlist_join_quoted_buf;
}

const char* StrList::join_quote_spaced(const char* separator) {
    free(strlist_join_spaced_buf);
    strlist_join_spaced_buf = nullptr;
    if (!first)
        return nullptr;

    size_t sep_len = separator ? strlen(separator) : 0;
    // This is an upper bound: every text is counted with a separator and two quotes, though the
    // first gets no separator and only texts holding a blank get quotes.
    size_t size = 1;
    for (StrListNode* node = first; node; node = node->next) {
        if (node->text)
            size += strlen(node->text) + sep_len + 2;
    }
    char* result = static_cast<char*>(malloc(size));
    if (!result)
        return nullptr;

    size_t used = 0;
    for (StrListNode* node = first; node; node = node->next) {
        if (!node->text)
            continue;
        // The test is against the first node, not the first text, so a first node without text
        // gives a leading separator.
        if (node != first && sep_len) {
            memcpy(result + used, separator, sep_len);
            used += sep_len;
        }
        size_t len = strlen(node->text);
        // Only the space byte triggers quoting. A tab does not.
        bool quote = strchr(node->text, ' ') != nullptr;
        if (quote)
            result[used++] = '"';
        memcpy(result + used, node->text, len);
        used += len;
        if (quote)
            result[used++] = '"';
    }
    // When no node has text, this yields the empty string from the 1-byte block rather than
    // nullptr.
    result[used] = '\0';
    strlist_join_spaced_buf = result;
    return result;
}

void StrList::sort_text(int flag) {
    if (count < 2)
        return;
    // An exchange sort that swaps text pointers and never nodes, so first, last and count stay
    // valid. It costs O(count²) comparisons.
    for (StrListNode* a = first; a; a = a->next) {
        for (StrListNode* b = a->next; b; b = b->next) {
            int cmp = compare_text(a->text, b->text);
            // A non-zero flag swaps when a is greater, which gives ascending order.
            bool swap = flag ? cmp > 0 : cmp < 0;
            if (swap) {
                char* t = a->text;
                a->text = b->text;
                b->text = t;
            }
        }
    }
}

void StrList::sort_numeric(int flag) {
    if (count < 2)
        return;
    for (StrListNode* a = first; a; a = a->next) {
        for (StrListNode* b = a->next; b; b = b->next) {
            // Values are reparsed on every comparison. Equal values never swap, but the sort is
            // still not stable.
            long long va = decimal_value(a->text);
            long long vb = decimal_value(b->text);
            bool swap = flag ? va < vb : vb < va;
            if (swap) {
                char* t = a->text;
                a->text = b->text;
                b->text = t;
            }
        }
    }
}
