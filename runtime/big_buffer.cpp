/*
 * Implements the block-chained text table. Index lookups go through locate and block_at, walking
 * the chain from first on each call, while the scans and sorts step slot by slot with Cursor
 * instead. append and pop_back change one item at the end, adding or removing a block at each
 * 1000-item boundary, and clear repeats drop_last_block until the table is empty. Texts are copied
 * with str_dup_extra and released with free.
 */
#include "runtime/big_buffer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "runtime/text.h"

namespace {

// Walks the items in index order without going back to the first block.
struct Cursor {
    Generic_Char_Big_Buffer_Block* block;
    uint32_t slot;

    // A reference to the slot itself, so the sorts can exchange texts through it.
    char*& text() const { return block->slots[slot]; }
    // After the last slot of a full final block, block becomes none, so callers must stop by count
    // before reading again.
    void advance() {
        if (++slot == kBigBufferBlockSlots) {
            block = block->next;
            slot = 0;
        }
    }
};

}  // namespace

Generic_Char_Big_Buffer::Generic_Char_Big_Buffer() : count(0), first(nullptr), last(nullptr) {}

Generic_Char_Big_Buffer::~Generic_Char_Big_Buffer() {
    clear();
}

uint32_t Generic_Char_Big_Buffer::item_count() const {
    return count;
}

// Pure arithmetic: index 2345 gives block 2, slot 345 and returns 2000.
uint32_t Generic_Char_Big_Buffer::locate(uint32_t index, uint32_t& block, uint32_t& slot) const {
    block = index / kBigBufferBlockSlots;
    slot = index % kBigBufferBlockSlots;
    return block * kBigBufferBlockSlots;
}

// Follows next block times from first and stops with none if the chain is shorter.
Generic_Char_Big_Buffer_Block* Generic_Char_Big_Buffer::block_at(uint32_t block) const {
    Generic_Char_Big_Buffer_Block* b = first;
    for (uint32_t i = 0; i < block && b; i++)
        b = b->next;
    return b;
}

char** Generic_Char_Big_Buffer::slot_at(uint32_t index) const {
    // Checking against count first means a slot whose content is undefined is never handed out.
    if (index >= count)
        return nullptr;
    uint32_t block, slot;
    locate(index, block, slot);
    Generic_Char_Big_Buffer_Block* b = block_at(block);
    return b ? &b->slots[slot] : nullptr;
}

const char* Generic_Char_Big_Buffer::get(uint32_t index) const {
    char** slot = slot_at(index);
    return slot ? *slot : nullptr;
}

int Generic_Char_Big_Buffer::append(const char* text) {
    if (!text)
        return 0;
    // Copying before any block is made means a failed copy leaves the table unchanged.
    char* copy = str_dup_extra(text, 0);
    if (!copy)
        return 0;
    uint32_t slot = count % kBigBufferBlockSlots;
    // Slot 0 means count is a multiple of 1000, so every block is full or none exists and a new
    // block is linked at the end.
    if (slot == 0) {
        Generic_Char_Big_Buffer_Block* block = new (std::nothrow) Generic_Char_Big_Buffer_Block;
        if (!block) {
            // Freeing the copy here keeps a failed block allocation from changing the table.
            free(copy);
            return 0;
        }
        if (last)
            last->next = block;
        else
            first = block;
        last = block;
    }
    last->slots[slot] = copy;
    count++;
    return 1;
}

int Generic_Char_Big_Buffer::set(uint32_t index, const char* text) {
    char** slot = slot_at(index);
    if (!slot || !text)
        return 0;
    char* copy = str_dup_extra(text, 0);
    if (!copy)
        return 0;
    // The old text is freed only after the new copy exists.
    free(*slot);
    *slot = copy;
    return 1;
}

int Generic_Char_Big_Buffer::contains(const char* text) const {
    if (!text || count == 0)
        return 0;
    Cursor c{first, 0};
    for (uint32_t i = 0; i < count; i++, c.advance()) {
        if (strcmp(c.text(), text) == 0)
            return 1;
    }
    return 0;
}

int Generic_Char_Big_Buffer::pop_back() {
    if (count == 0)
        return 0;
    // For count 1001 the last item is slot 0 of block 1, the only item in that block.
    uint32_t slot = (count - 1) % kBigBufferBlockSlots;
    free(last->slots[slot]);
    if (slot == 0) {
        // The item was its block's only one.
        Generic_Char_Big_Buffer_Block* gone = last;
        if (gone == first) {
            first = nullptr;
            last = nullptr;
        } else {
            // Finds the block before the removed one: count 1001 gives 1000 / 1000 - 1 = block 0.
            last = block_at((count - 1) / kBigBufferBlockSlots - 1);
            last->next = nullptr;
        }
        delete gone;
    }
    count--;
    return 1;
}

void Generic_Char_Big_Buffer::drop_last_block() {
    if (count == 0)
        return;
    // Blocks is ceil(count / 1000): for count 2500 this gives 3 blocks and 2000 kept items, so the
    // last block's 500 texts are freed and block 1 becomes last.
    uint32_t blocks = (count + kBigBufferBlockSlots - 1) / kBigBufferBlockSlots;
    uint32_t kept = (blocks - 1) * kBigBufferBlockSlots;
    for (uint32_t slot = 0; slot < count - kept; slot++)
        free(last->slots[slot]);
    Generic_Char_Big_Buffer_Block* gone = last;
    if (blocks == 1) {
        first = nullptr;
        last = nullptr;
    } else {
        last = block_at(blocks - 2);
        last->next = nullptr;
    }
    delete gone;
    count = kept;
}

void Generic_Char_Big_Buffer::clear() {
    while (count > 0)
        drop_last_block();
    first = nullptr;
    last = nullptr;
}

void Generic_Char_Big_Buffer::dump() const {
    if (count == 0)
        fputs("Generic_Char_Big_Buffer - EMPTY\n", stdout);
    fputs("Generic_Char_Big_Buffer = \n", stdout);
    Cursor c{first, 0};
    for (uint32_t i = 0; i < count; i++, c.advance()) {
        // Block and slot come from the index; the cursor only supplies the text.
        printf("\t[%d][%d] = [%s]\n", static_cast<int>(i / kBigBufferBlockSlots),
               static_cast<int>(i % kBigBufferBlockSlots), c.text());
    }
    fflush(stdout);
}

// compare(a, b) < 0 when a sorts before b, > 0 after; the sign decides the
// exchange, 0 never exchanges.
template <typename Compare>
void Generic_Char_Big_Buffer::exchange_sort(int flag, Compare compare) {
    if (count < 2)
        return;
    Cursor ci{first, 0};
    for (uint32_t i = 0; i + 1 < count; i++, ci.advance()) {
        Cursor cj = ci;
        cj.advance();
        for (uint32_t j = i + 1; j < count; j++, cj.advance()) {
            int cmp = compare(ci.text(), cj.text());
            // With flag non-zero a pair is exchanged when i sorts after j: items "b", "a" compare
            // above 0 and become "a", "b".
            if (flag ? cmp > 0 : cmp < 0) {
                char* t = ci.text();
                ci.text() = cj.text();
                cj.text() = t;
            }
        }
    }
}

void Generic_Char_Big_Buffer::sort_text(int flag) {
    // strcmp compares as unsigned bytes; a leading part sorts first.
    exchange_sort(flag, [](const char* a, const char* b) { return strcmp(a, b); });
}

void Generic_Char_Big_Buffer::sort_prefix(int32_t limit, int flag) {
    exchange_sort(flag, [limit](const char* a, const char* b) {
        int32_t la = static_cast<int32_t>(strlen(a));
        int32_t lb = static_cast<int32_t>(strlen(b));
        // With limit 3, a = "abcd" and b = "ab" give m = 3, then 3 > 2 makes m = 1, so only one
        // byte is compared; a one-byte a gives m = 0 and the pair stays.
        int32_t m = limit <= la ? limit : la - 1;
        if (m > lb)
            m = lb - 1;
        if (m <= 0)
            return 0;
        return strncmp(a, b, static_cast<size_t>(m));
    });
}
