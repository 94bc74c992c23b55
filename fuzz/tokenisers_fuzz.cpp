// libFuzzer target for the seven tokenisers. The first byte of an input is
// the separator, the rest (up to a NUL) the text. Beside not crashing, the
// tokenisers must agree with their rules and with each other:
// - the raw fields, joined again with the separator, give the text back; the
//   fields give back its bytes of 0x20..0x7E (whole, when the separator lies
//   outside that range, since it then never splits);
// - the split, keep-empty and path pieces are those fields without the empty
//   ones, or without an empty last one; the lines are the non-empty raw
//   fields at line feeds;
// - the field functions append, so a second call doubles the list;
// - argument words are non-empty, and together they hold the kept bytes less
//   the blanks outside double quotes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/strlist.h"
#include "runtime/tokenisers.h"

namespace {

using Items = std::vector<std::string>;

void check(bool holds) {
    if (!holds)
        __builtin_trap();
}

bool kept(unsigned char c) {
    return c >= 0x20 && c <= 0x7E;
}

// Every item must be a terminated text; a piece without text breaks the list.
// Walked node by node: get(i) walks from the first node each time.
Items items(const StrList& list) {
    Items out;
    for (const StrListNode* node = list.first; node; node = node->next) {
        check(node->text != nullptr);
        out.push_back(node->text);
    }
    check(out.size() == list.count);
    return out;
}

std::string join(const Items& pieces, char separator) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); i++) {
        if (i)
            out += separator;
        out += pieces[i];
    }
    return out;
}

Items without_empty(const Items& pieces) {
    Items out;
    for (const std::string& piece : pieces) {
        if (!piece.empty())
            out.push_back(piece);
    }
    return out;
}

template <typename Split>
Items run(Split split) {
    StrList list;
    list.append("left over");
    split(list);
    return items(list);
}

Items run_fields(const std::string& text, char separator, bool raw) {
    StrList list;
    if (raw)
        strlist_split_fields_raw(text.c_str(), list, separator);
    else
        strlist_split_fields(text.c_str(), list, separator);
    return items(list);
}

void check_kept_only(const Items& pieces) {
    for (const std::string& piece : pieces) {
        for (char c : piece)
            check(kept(static_cast<unsigned char>(c)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const char separator = static_cast<char>(data[0]);
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    text = text.c_str();
    std::string kept_text;
    for (char c : text) {
        if (kept(static_cast<unsigned char>(c)))
            kept_text += c;
    }
    const bool splits = separator != '\0' && kept(static_cast<unsigned char>(separator));

    Items raw = run_fields(text, separator, true);
    check(join(raw, separator) == text);

    Items fields = run_fields(text, separator, false);
    check_kept_only(fields);
    if (splits)
        check(join(fields, separator) == kept_text);
    else
        check(fields == Items{kept_text});

    StrList twice;
    strlist_split_fields(text.c_str(), twice, separator);
    strlist_split_fields(text.c_str(), twice, separator);
    check(twice.count == 2 * fields.size());

    Items split = run([&](StrList& l) { strlist_split(text.c_str(), l, separator); });
    check(split == without_empty(fields));

    Items keep_empty =
        run([&](StrList& l) { strlist_split_keep_empty(text.c_str(), l, separator); });
    Items fields_but_empty_last = fields;  // never empty: a text is one field at least
    if (fields_but_empty_last.back().empty())
        fields_but_empty_last.pop_back();
    check(keep_empty == fields_but_empty_last);

    Items path = run([&](StrList& l) { strlist_split_path(text.c_str(), l); });
    check(path == without_empty(run_fields(text, '\\', false)));

    Items lines = run([&](StrList& l) { strlist_split_lines(text.c_str(), l); });
    check(lines == without_empty(run_fields(text, '\n', true)));

    Items words = run([&](StrList& l) { strlist_split_args(text.c_str(), l); });
    check_kept_only(words);
    std::string unquoted_blanks_removed;
    bool quoted = false;
    for (char c : kept_text) {
        if (c == '"')
            quoted = !quoted;
        if (c != ' ' || quoted)
            unquoted_blanks_removed += c;
    }
    std::string all_words;
    for (const std::string& word : words) {
        check(!word.empty());
        all_words += word;
    }
    check(all_words == unquoted_blanks_removed);
    return 0;
}
