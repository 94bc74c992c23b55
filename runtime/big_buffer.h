// Generic_Char_Big_Buffer: an ordered table of owned texts addressed by a
// 0-based index, for large numbers of items such as every line of a file.
// Texts live in a singly linked chain of blocks of 1000 slots; item i is in
// block i / 1000 at slot i % 1000. Appending never moves or copies the texts
// or blocks already stored.
//
// Ownership: append and set store private heap copies (malloc); the table
// frees a text when its item is replaced, removed, or the table is cleared or
// destroyed, and owns its blocks. get() hands out the stored text itself,
// valid until that item is replaced (set, or an exchange in a sort), removed,
// or the table is cleared or destroyed; the caller never frees it. Copying a
// table is not allowed, so no text is ever freed twice.
//
// Invariants: the chain from first has ceil(count / 1000) blocks and ends at
// last; every block but the last is full; first and last are none exactly
// when count is 0; every item holds a text, never none.
#ifndef BRIDGES_RUNTIME_BIG_BUFFER_H
#define BRIDGES_RUNTIME_BIG_BUFFER_H

#include <cstdint>

constexpr uint32_t kBigBufferBlockSlots = 1000;

struct Generic_Char_Big_Buffer_Block {
    // A slot means something only while its item exists; new blocks leave
    // the slots as they are.
    char* slots[kBigBufferBlockSlots];
    Generic_Char_Big_Buffer_Block* next;

    Generic_Char_Big_Buffer_Block() : next(nullptr) {}
    Generic_Char_Big_Buffer_Block(const Generic_Char_Big_Buffer_Block&) = delete;
    Generic_Char_Big_Buffer_Block& operator=(const Generic_Char_Big_Buffer_Block&) = delete;
};

class Generic_Char_Big_Buffer {
  public:
    uint32_t count;
    Generic_Char_Big_Buffer_Block* first;
    Generic_Char_Big_Buffer_Block* last;

    Generic_Char_Big_Buffer();
    ~Generic_Char_Big_Buffer();
    Generic_Char_Big_Buffer(const Generic_Char_Big_Buffer&) = delete;
    Generic_Char_Big_Buffer& operator=(const Generic_Char_Big_Buffer&) = delete;

    uint32_t item_count() const;
    // Sets block = index / 1000 and slot = index % 1000 for any index, reading
    // nothing from the chain; returns block * 1000.
    uint32_t locate(uint32_t index, uint32_t& block, uint32_t& slot) const;
    // The stored text (not a copy), or none when index >= count.
    const char* get(uint32_t index) const;
    // 1 appended; 0 for none or when memory runs out (table unchanged).
    int append(const char* text);
    // 1 replaced; 0 when index >= count, text is none or memory runs out
    // (table unchanged).
    int set(uint32_t index, const char* text);
    // 1 when some item equals text byte for byte; 0 otherwise and for none.
    int contains(const char* text) const;
    // 1 removed the last item (and its block when it was the block's only
    // one); 0 when the table is empty.
    int pop_back();
    // Removes every item of the last block and the block; nothing when empty.
    void drop_last_block();
    // Frees every text and block; the table is then as newly constructed.
    void clear();
    // Prints the table on standard output: "Generic_Char_Big_Buffer - EMPTY"
    // when empty, then "Generic_Char_Big_Buffer = " and one tab-led
    // "[block][slot] = [text]" line per item.
    void dump() const;
    // Exchange sorts by unsigned bytes; flag non-zero ascending, 0 descending.
    void sort_text(int flag);
    // As sort_text, comparing at most limit leading bytes per pair: m = limit
    // when limit <= length of item i, else that length - 1; when m exceeds the
    // length of item j it becomes that length - 1; a pair with m <= 0 stays.
    void sort_prefix(int32_t limit, int flag);

  private:
    Generic_Char_Big_Buffer_Block* block_at(uint32_t block) const;
    char** slot_at(uint32_t index) const;
    template <typename Compare>
    void exchange_sort(int flag, Compare compare);
};

#endif
