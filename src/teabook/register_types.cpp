/*
 * Connects the tea book's components to the engine under string names, and exposes the open state
 * of the book to the state report and to scripts. RegisterTeaBookTypes fills the shared component
 * registry first, then adds two callbacks. Both callbacks search the world for the book each time
 * they run, so they hold no pointer that a scene change could leave dangling.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/state_report.h"
#include "engine/input/script_predicates.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/data_reader.h"
#include "engine/scene/data_writer.h"
#include "engine/scene/registry.h"
#include "engine/text/text_label.h"
#include "src/game.h"
#include "src/teabook/entry_handler.h"
#include "src/teabook/tea_book.h"
#include "src/teabook/tea_book_button.h"
#include "src/teabook/tea_book_controls.h"
#include "src/teabook/tea_book_entry.h"
#include "src/teabook/tea_book_entry_codec.h"

namespace fennow {

void RegisterTeaBookTypes() {
  using namespace TeaBook;
  engine::ComponentRegistry& reg = engine::Registry();
  // The quoted names are separate from the C++ identifiers, so renaming a member here does not
  // rename its string. Only set-up fields are listed; running state such as isInIndex or
  // currentEntry is left out. The entries field holds TeaBookEntry values, whose scene format is
  // the FieldCodec specialization in tea_book_entry_codec.h.
  reg.Type<fennow::TeaBook::TeaBook>("TeaBook")
      .Field("hasBookFlag", &fennow::TeaBook::TeaBook::hasBookFlag)
      .Field("closeBookDuration", &fennow::TeaBook::TeaBook::closeBookDuration)
      .Field("tweenDY", &fennow::TeaBook::TeaBook::tweenDY)
      .Field("tweenDuration", &fennow::TeaBook::TeaBook::tweenDuration)
      .Field("fadeDuration", &fennow::TeaBook::TeaBook::fadeDuration)
      .Field("tweenEase", &fennow::TeaBook::TeaBook::tweenEase)
      .Field("teaBookControls", &fennow::TeaBook::TeaBook::teaBookControls)
      .Field("closeButton", &fennow::TeaBook::TeaBook::closeButton)
      .Field("coverOpenAnimation", &fennow::TeaBook::TeaBook::coverOpenAnimation)
      .Field("cover", &fennow::TeaBook::TeaBook::cover)
      .Field("tableOfContents", &fennow::TeaBook::TeaBook::tableOfContents)
      .Field("normalTableOfContents", &fennow::TeaBook::TeaBook::normalTableOfContents)
      .Field("trimmedTableOfContents", &fennow::TeaBook::TeaBook::trimmedTableOfContents)
      .Field("entryHandler", &fennow::TeaBook::TeaBook::entryHandler)
      .Field("entries", &fennow::TeaBook::TeaBook::entries)
      .Method("ButtonCloseBook", &fennow::TeaBook::TeaBook::ButtonCloseBook)
      .Method("HandlePageFlipping", &fennow::TeaBook::TeaBook::HandlePageFlipping)
      .Method("FlipLeft", &fennow::TeaBook::TeaBook::FlipLeft)
      .Method("FlipRight", &fennow::TeaBook::TeaBook::FlipRight);
  reg.Type<EntryHandler>("EntryHandler")
      .Field("title", &EntryHandler::title)
      .Field("leftText", &EntryHandler::leftText)
      .Field("rightText", &EntryHandler::rightText);
  // IsDown is not registered, as it only changes with pointer events and on disabling.
  reg.Type<TeaBookButton>("TeaBookButton").Field("OnMouseDownEvent", &TeaBookButton::OnMouseDownEvent);
  // leftArrow and rightArrow are sprite renderers, whereas leftButton, rightButton and CloseButton
  // are the game objects that the Set...Arrow methods switch on and off.
  reg.Type<TeaBookControls>("TeaBookControls")
      .Field("closeText", &TeaBookControls::closeText)
      .Field("mobileClose", &TeaBookControls::mobileClose)
      .Field("closeTextBackground", &TeaBookControls::closeTextBackground)
      .Field("bookButton", &TeaBookControls::bookButton)
      .Field("leftArrow", &TeaBookControls::leftArrow)
      .Field("rightArrow", &TeaBookControls::rightArrow)
      .Field("spritesToFade", &TeaBookControls::spritesToFade)
      .Field("leftAnalog", &TeaBookControls::leftAnalog)
      .Field("rightAnalog", &TeaBookControls::rightAnalog)
      .Field("fadeDuration", &TeaBookControls::fadeDuration)
      .Field("fadeEase", &TeaBookControls::fadeEase)
      .Field("leftButton", &TeaBookControls::leftButton)
      .Field("rightButton", &TeaBookControls::rightButton)
      .Field("CloseButton", &TeaBookControls::CloseButton);

  // --state-out: whether the scene has a tea book and whether it is open.
  engine::StateReport::Set("teaBook", [](nlohmann::json& j) {
    fennow::TeaBook::TeaBook* book = engine::World::Get().FindObjectOfType<fennow::TeaBook::TeaBook>();
    // The result is an object such as {"open": true}, or null when no book is found, so a missing
    // book differs from a closed one.
    if (book) j = {{"open", book->BookIsOpen()}};
    else j = nullptr;
  });
  // Scripts: "wait until book is open" / "wait until book is closed".
  engine::ScriptPredicates::RegisterEither("book is", "open", "closed", [] {
    // Gives 1 for open, 0 for closed and -1 without a book. BookIsOpen turns true only at the end
    // of the opening routine, but false as soon as closing starts, so "closed" already holds while
    // the book is still sliding away.
    fennow::TeaBook::TeaBook* book = engine::World::Get().FindObjectOfType<fennow::TeaBook::TeaBook>();
    return book ? int(book->BookIsOpen()) : -1;
  });
}

}  // namespace fennow
