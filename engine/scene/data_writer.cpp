/*
 * Builds JSON text in one string, with BeforeValue placing the commas. A key is itself written
 * through String, so the comma lands before the key, and afterKey_ then keeps the value from
 * adding another. Callers must pair each Begin with its End.
 */
#include "engine/scene/data_writer.h"

#include <cmath>
#include <cstdio>

namespace engine {

void DataWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!hasItems_.empty()) {
    if (hasItems_.back()) out_ += ", ";
    hasItems_.back() = true;
  }
}

void DataWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void DataWriter::Bool(bool b) {
  BeforeValue();
  out_ += b ? "true" : "false";
}

void DataWriter::Number(double d) {
  BeforeValue();
  // JSON has no notation for NaN or infinity.
  if (!std::isfinite(d)) {
    out_ += "null";
    return;
  }
  char buf[32];
  // Nine significant digits are enough for any float to read back unchanged, though not for every
  // double.
  std::snprintf(buf, sizeof buf, "%.9g", d);
  out_ += buf;
}

void DataWriter::Int(std::int64_t i) {
  BeforeValue();
  out_ += std::to_string(i);
}

void DataWriter::String(std::string_view s) {
  BeforeValue();
  out_ += '"';
  for (char c : s) {
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default:
        // The cast matters where char is signed: UTF-8 bytes above 0x7f would be negative and get
        // escaped as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out_ += buf;
        } else {
          out_ += c;
        }
    }
  }
  out_ += '"';
}

void DataWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  hasItems_.push_back(false);
}

void DataWriter::EndArray() {
  out_ += ']';
  if (!hasItems_.empty()) hasItems_.pop_back();
}

void DataWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  hasItems_.push_back(false);
}

void DataWriter::Key(std::string_view key) {
  String(key);
  out_ += ": ";
  afterKey_ = true;
}

void DataWriter::EndObject() {
  out_ += '}';
  if (!hasItems_.empty()) hasItems_.pop_back();
}

}  // namespace engine
