// StrList: an ordered list of owned texts. The converters build every child
// command line in one and join it with join_quoted(" ").
//
// Ownership: the list never keeps a caller's text; append, prepend and set
// store heap copies (malloc), and the list frees them when an item is removed,
// the list is cleared or destroyed. get() returns the list's own copy, valid
// while the item keeps it. Copying a list is not allowed, so no text is ever
// freed twice.
//
// Joins: each of the three joins owns one process-wide result
// (strlist_join_buf, strlist_join_quoted_buf, strlist_join_spaced_buf). A join
// frees its previous result at the start of every call, on whatever list; the
// caller reads the result, never frees it, and copies it if it must outlive
// the next call of the same join. The three results are independent.
#ifndef BRIDGES_RUNTIME_STRLIST_H
#define BRIDGES_RUNTIME_STRLIST_H

#include <cstdint>

struct StrListNode {
    char* text;  // owned heap copy, or none for an item without text
    StrListNode* next;

    StrListNode() : text(nullptr), next(nullptr) {}
    ~StrListNode();
    StrListNode(const StrListNode&) = delete;
    StrListNode& operator=(const StrListNode&) = delete;
};

class StrList {
  public:
    uint32_t count;
    StrListNode* first;
    StrListNode* last;

    StrList();
    // Appends every word of `text` (runs of bytes 0x21..0x7E); none or empty
    // gives an empty list.
    explicit StrList(const char* text);
    ~StrList();
    StrList(const StrList&) = delete;
    StrList& operator=(const StrList&) = delete;

    // 1 added; 0 when memory runs out or text is none (the list is unchanged).
    int append(const char* text);
    int prepend(const char* text);
    // The item's text, or none past the end or for an item without text.
    const char* get(uint32_t index) const;
    // 1 replaced; 0 when index is not below count. None leaves the item
    // without text, as does a copy that cannot be made.
    int set(uint32_t index, const char* text);
    // Index of the first item equal byte for byte; -1 when none is.
    int index_of(const char* text) const;
    int pop_front();
    int pop_back();
    // Destroys every node; returns 0.
    int clear();
    // Forgets the nodes without destroying them; whoever holds them frees
    // them. Returns 0.
    int reset();
    int item_count() const;
    // Writes each item on its own line to standard output ("%s  ", or " *0 "
    // for an item without text).
    void print() const;

    // Items with text, separator between them; none when no item has text.
    const char* join(const char* separator);
    // As join, each text between double quotes, unchanged inside them.
    const char* join_quoted(const char* separator);
    // Texts holding a blank are quoted; none only for a list without nodes,
    // the empty text when no item has text.
    const char* join_quote_spaced(const char* separator);

    // flag non-zero: ascending by bytes; zero: descending.
    void sort_text(int flag);
    // flag zero: ascending by decimal value; non-zero: descending.
    void sort_numeric(int flag);

  private:
    StrListNode* node_at(uint32_t index) const;
    StrListNode* new_node(const char* text);
};

// The last result of each join; see the header comment for ownership.
extern char* strlist_join_buf;
extern char* strlist_join_quoted_buf;
extern char* strlist_join_spaced_buf;

#endif
