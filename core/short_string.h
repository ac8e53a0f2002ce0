// Fixed-capacity text: storing a longer text keeps its first N characters,
// as the game's strings always did. Bytes are code page 437.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// Wraps a std::string whose length stays at or below N: assign cuts the text and push_back ignores
// a character that no longer fits. Neither reports the loss, so code that must refuse a long text
// compares sizes first, as the state loader does.
template <std::size_t N>
class ShortString {
public:
    ShortString() = default;
    ShortString(std::string_view text) { assign(text); }
    ShortString(const char* text) { assign(text); }
    ShortString& operator=(std::string_view text) { assign(text); return *this; }
    // Without this overload a literal would be one conversion away from both the string_view form
    // and the copy assignment, and the call would be ambiguous.
    ShortString& operator=(const char* text) { assign(text); return *this; }
    ShortString& operator=(const std::string& text) { assign(text); return *this; }

    void assign(std::string_view text) { text_.assign(text.substr(0, std::min(text.size(), N))); }
    void push_back(char c) { if (text_.size() < N) text_.push_back(c); }
    void pop_back() { if (!text_.empty()) text_.pop_back(); }
    void clear() { text_.clear(); }

    static constexpr std::size_t capacity() { return N; }
    std::size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    char operator[](std::size_t i) const { return text_[i]; }
    const std::string& str() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    // The view points into text_, so it goes stale when this object changes or dies.
    operator std::string_view() const { return text_; }

    friend bool operator==(const ShortString& a, std::string_view b) { return a.text_ == b; }
    friend bool operator==(const ShortString& a, const char* b) { return a.text_ == b; }
    template <std::size_t M>
    friend bool operator==(const ShortString& a, const ShortString<M>& b) { return a.str() == b.str(); }

private:
    std::string text_;
};
