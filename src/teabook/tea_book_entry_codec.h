#pragma once
// How a tea-book entry is written in scene files (the book's pages and the new-tea page of a
// conversation both carry one).

#include <string>

#include "engine/scene/data_reader.h"
#include "engine/scene/data_writer.h"
#include "engine/scene/field_codec.h"
#include "src/teabook/tea_book_entry.h"

// An entry in a scene file: {"Id": "honey", "PageLineart": "teabook/page_honey_line.svg",
// "PageColor": "teabook/page_honey_color.svg"}. Its texts come from the language's file.
template <>
struct engine::FieldCodec<fennow::TeaBook::TeaBookEntry> {
  static void Read(const DataReader& in, fennow::TeaBook::TeaBookEntry& out) {
    if (!in.IsObject()) return in.TypeError("an object with Id, PageLineart and PageColor");
    fennow::TeaBook::TeaBookEntry e;
    bool ok = true;
    in.ForEachMember([&](std::string_view key, const DataReader& value) {
      std::string* into = key == "Id"            ? &e.Id
                          : key == "PageLineart" ? &e.PageLineart
                          : key == "PageColor"   ? &e.PageColor
                                                 : nullptr;
      if (!into) {
        value.Error("unknown member '" + std::string(key) + "'");
        ok = false;
      } else if (!value.IsString()) {
        value.TypeError("a string");
        ok = false;
      } else {
        *into = std::string(value.GetString());
      }
    });
    if (ok) out = std::move(e);
  }
  static void Write(const fennow::TeaBook::TeaBookEntry& e, DataWriter& w) {
    w.BeginObject();
    w.Key("Id");
    w.String(e.Id);
    w.Key("PageLineart");
    w.String(e.PageLineart);
    w.Key("PageColor");
    w.String(e.PageColor);
    w.EndObject();
  }
};
