#pragma once

// A name interned in the host's string pool, so that it is stored once and compared by address.
// Interning throws the host's code when it fails.
class KIVPooledString {
 public:
  // Null counts as the empty text.
  explicit KIVPooledString(const char* text = nullptr) { AssignFrom(text); }

  KIVPooledString& operator=(const char* text) {
    AssignFrom(text);
    return *this;
  }

  // Never null, and valid as long as the process.
  const char* c_str() const { return text_; }
  bool empty() const { return !*text_; }

  bool operator==(const KIVPooledString& other) const = default;
  bool operator==(const char* text) const;

 private:
  void AssignFrom(const char* text);

  const char* text_ = nullptr;
};
