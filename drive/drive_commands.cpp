/*
 * Carries out the driver's script commands through a constant table that maps a name to its
 * handler. A handler checks its words, asks the dialog whether it would refuse the action, writes
 * one answer and, with one exception, only then acts. Word 0 is the command name, so arguments
 * begin at word 1. Handlers whose row is marked as acting on a dialog dereference call.dialog
 * unchecked; DriveSession::execute sets it before running them. The protocol allows one answer per
 * command, so each path through a handler must end in exactly one.
 */
#include "drive/drive_commands.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "drive/date_text.h"
#include "drive/drive_answers.h"
#include "drive/json_text.h"
#include "drive/refusal_text.h"
#include "resources/ids.h"
#include "storage/text_codec.h"

namespace tallimer::drive {

using platform::Dialog;
using platform::UserAction;
using platform::UserRefusal;

// A missing word gives the same empty result as one that is no number, so handlers may call this
// before they have checked the argument count.
std::optional<int> DriveCall::countAt(std::size_t index) const {
    return index < words.size() ? parseCount(words[index]) : std::nullopt;
}

// The quoted flag matters: in `answer "yes"` the word is text, not a keyword, and does not match.
bool DriveCall::bareWordAt(std::size_t index, std::wstring_view text) const {
    return index < words.size() && !words[index].quoted && words[index].text == text;
}

void DriveCall::answer(const std::string& json) {
    out << json << '\n';
    // Whoever drives the session may wait for this answer before sending the next command, so it
    // must not linger in a buffer.
    out.flush();
}

void DriveCall::fail(const std::string& message) {
    // Messages are narrow text while jsonString takes wide text, hence the decoding before it is
    // escaped and encoded again.
    answer("{\"error\": " + jsonString(decodeText(message)) + "}");
}

namespace {

// Answers "ok" and then lets the dialog act on the user's action, or answers why the dialog
// refused it.
template <typename Act>
void actUnlessRefused(DriveCall& call, UserRefusal refusal, UserAction action, int id, Act act,
                      int index = 0) {
    if (refusal != UserRefusal::None) {
        call.fail(refusalText(*call.dialog, refusal, action, id, index));
        return;
    }
    call.ok();
    // act() may open a dialog that reads and answers further commands before act() returns, so
    // nothing may be answered after it.
    act();
}

// --- Commands that need no dialog ---

void quit(DriveCall& call) {
    if (call.arguments() != 0) {
        call.usage("quit");
        return;
    }
    call.ok();
    // execute returns false on this flag, which makes the session send Exit to the main screen.
    call.quit = true;
}

void answerMessage(DriveCall& call) {
    static const std::pair<std::wstring_view, platform::MessageAnswer> kAnswers[] = {
        {L"ok", platform::MessageAnswer::Ok},
        {L"yes", platform::MessageAnswer::Yes},
        {L"no", platform::MessageAnswer::No},
        {L"cancel", platform::MessageAnswer::Cancel},
    };
    for (const auto& [word, value] : kAnswers) {
        // A wrong count, a quoted word and an unknown word each fail on every row and so end in
        // the usage message.
        if (call.arguments() == 1 && call.bareWordAt(1, word)) {
            call.platform.queueAnswer(value);
            call.ok();
            return;
        }
    }
    call.usage("answer ok|yes|no|cancel");
}

void setClipboard(DriveCall& call) {
    // Quoting tells text from absence: `clipboard "null"` stores those four letters, while
    // `clipboard null` leaves no contents. `clipboard ""` stores an empty text.
    if (call.arguments() == 1 && call.words[1].quoted) {
        call.platform.setClipboardContents(call.words[1].text);
    } else if (call.arguments() == 1 && call.words[1].text == L"null") {
        call.platform.setClipboardContents(std::nullopt);
    } else {
        call.usage("clipboard \"TEXT\" | clipboard null");
        return;
    }
    call.ok();
}

void getClipboard(DriveCall& call) {
    const std::optional<std::wstring>& text = call.platform.clipboardContents();
    call.answer(text ? jsonString(*text) : "null");
}

void launched(DriveCall& call) {
    call.answer(launchedJson(call.platform.launched()));
}

void messages(DriveCall& call) {
    call.answer(messagesJson(call.platform.takeNewMessages()));
}

void tick(DriveCall& call) {
    // Answered first for the same reason as in actUnlessRefused: what a timer sets off could read
    // commands of its own.
    call.ok();
    call.platform.tick();
}

void screen(DriveCall& call) {
    const std::optional<int> width = call.countAt(1);
    const std::optional<int> height = call.countAt(2);
    // The tests for missing numbers come before the dereferences, and short-circuiting keeps an
    // empty optional from being read.
    if (call.arguments() != 2 || !width || !height || *width < 1 || *height < 1 || *width > 10000 ||
        *height > 10000) {
        call.usage("screen W H (1 to 10000 each)");
        return;
    }
    // Starting from the current metrics keeps whatever fields the command does not set.
    platform::ScreenMetrics metrics = call.platform.screen();
    metrics.width = *width;
    metrics.height = *height;
    call.ok();
    call.platform.setScreen(metrics);
}

// --- Commands on the topmost dialog ---

void describeDialog(DriveCall& call) {
    call.answer(dialogJson(*call.dialog));
}

void command(DriveCall& call) {
    const std::optional<int> id = call.countAt(1);
    if (call.arguments() != 1 || !id) {
        call.usage("command ID");
        return;
    }
    // The refusal is asked of the dialog as a whole; the id only serves the wording of the
    // message.
    const UserRefusal refusal = call.dialog->commandRefusal();
    if (refusal != UserRefusal::None) {
        call.fail(refusalText(*call.dialog, refusal, UserAction::Click, *id));
        return;
    }
    // Acting before answering is the exception to the usual order. While the download dialog is
    // topmost, DriveSession::next reads no command, so no later answer can get ahead of this one
    // in that time.
    if (*id == resources::kCmdUpdateCurrency) {
        // The answer comes once the whole update has ended.
        call.dialog->userCommand(*id);
        call.ok();
        return;
    }
    call.ok();
    call.dialog->userCommand(*id);
}

void click(DriveCall& call) {
    const std::optional<int> id = call.countAt(1);
    if (call.arguments() != 1 || !id) {
        call.usage("click ID");
        return;
    }
    Dialog& dialog = *call.dialog;
    // The lambda can capture locals by reference because actUnlessRefused runs it before returning
    // and does not keep it.
    actUnlessRefused(call, dialog.userRefusal(UserAction::Click, *id), UserAction::Click, *id,
                     [&] { dialog.userClick(*id); });
}

void select(DriveCall& call) {
    const std::optional<int> id = call.countAt(1);
    const std::optional<int> index = call.countAt(2);
    if (call.arguments() != 2 || !id || !index) {
        call.usage("select ID INDEX");
        return;
    }
    Dialog& dialog = *call.dialog;
    // The index is passed once more as the last argument so that the refusal message can mention
    // it.
    actUnlessRefused(
        call, dialog.selectRefusal(*id, *index), UserAction::Select, *id,
        [&] { dialog.userSelect(*id, *index); }, *index);
}

void type(DriveCall& call) {
    const std::optional<int> id = call.countAt(1);
    if (call.arguments() != 2 || !id || !call.words[2].quoted) {
        call.usage("type ID \"TEXT\"");
        return;
    }
    Dialog& dialog = *call.dialog;
    // This reference stays valid while userType runs, even if further commands are read meanwhile:
    // the words belong to the SplitLine that execute holds until the handler returns.
    const std::wstring& text = call.words[2].text;
    actUnlessRefused(call, dialog.typeRefusal(*id, text), UserAction::Type, *id,
                     [&] { dialog.userType(*id, text); });
}

void setDate(DriveCall& call) {
    const std::optional<int> id = call.countAt(1);
    // The count is tested before words[2] is touched. A quoted date, a malformed one and an
    // impossible one such as 2023-02-30 all leave `date` empty and get the same usage answer.
    const std::optional<platform::DateTime> date = call.arguments() == 2 && !call.words[2].quoted
                                                       ? parseDate(call.words[2].text)
                                                       : std::nullopt;
    if (!id || !date) {
        call.usage("date ID YYYY-MM-DD (a real date)");
        return;
    }
    Dialog& dialog = *call.dialog;
    // The user picks a day; the picker keeps its time of day, as the calendar does.
    platform::DateTime picked = dialog.date(*id);
    // A picker at 2024-03-05 14:30 given 2024-04-01 ends up at 2024-04-01 14:30.
    picked.year = date->year;
    picked.month = date->month;
    picked.day = date->day;
    actUnlessRefused(call, dialog.dateRefusal(*id, picked), UserAction::SetDate, *id,
                     [&] { dialog.userSetDate(*id, picked); });
}

void spin(DriveCall& call) {
    const std::optional<int> id = call.countAt(1);
    // Both flags stay false for a wrong count or any other word, so the test below needs no
    // separate count check.
    const bool up = call.arguments() == 2 && call.bareWordAt(2, L"up");
    const bool down = call.arguments() == 2 && call.bareWordAt(2, L"down");
    if (!id || (!up && !down)) {
        call.usage("spin ID up|down");
        return;
    }
    Dialog& dialog = *call.dialog;
    actUnlessRefused(call, dialog.userRefusal(UserAction::Spin, *id), UserAction::Spin, *id,
                     [&] { dialog.userSpin(*id, up ? 1 : -1); });
}

void menu(DriveCall& call) {
    // The id must name a popup of the menu bar. The bar is tested for null before popupOf is
    // called through it.
    const std::optional<int> id = call.countAt(1);
    if (call.arguments() != 1 || !id) {
        call.usage("menu ID");
    } else if (call.dialog->menuBar() == nullptr) {
        call.fail("the dialog has no menu bar");
    } else if (const platform::Menu* popup = call.dialog->menuBar()->popupOf(*id)) {
        call.answer(menuJson(*popup));
    } else {
        call.fail("the menu bar has no popup " + std::to_string(*id));
    }
}

// get, items, state: any control of the dialog, shown or not.
void queryControl(DriveCall& call, std::string_view name,
                  std::string (*describe)(const Dialog& dialog, int id)) {
    // The three queries differ only in `describe`, so the id and existence checks live here once.
    // No refusal is asked for, as nothing is changed.
    const std::optional<int> id = call.countAt(1);
    if (call.arguments() != 1 || !id) {
        call.usage(std::string(name) + " ID");
    } else if (!call.dialog->has(*id)) {
        call.fail("no control " + std::to_string(*id));
    } else {
        call.answer(describe(*call.dialog, *id));
    }
}

// A date picker's text is its day, as the date command takes it.
std::string controlTextJson(const Dialog& dialog, int id) {
    const platform::Control* control = dialog.find(id);
    if (control != nullptr && control->kind == platform::ControlKind::DatePicker) {
        return jsonString(dateText(control->date));
    }
    return jsonString(dialog.text(id));
}

// A new command needs a row here, with the flag true if its handler uses call.dialog; otherwise
// that pointer is null when it runs. The lambdas capture nothing, which lets them convert to the
// plain function pointer in the row.
constexpr DriveCommand kCommands[] = {
    {"quit", false, quit},
    {"answer", false, answerMessage},
    {"clipboard", false, setClipboard},
    {"getclipboard", false, getClipboard},
    {"launched", false, launched},
    {"messages", false, messages},
    {"tick", false, tick},
    {"screen", false, screen},
    {"dialog", true, describeDialog},
    {"command", true, command},
    {"click", true, click},
    {"select", true, select},
    {"type", true, type},
    {"date", true, setDate},
    {"spin", true, spin},
    {"menu", true, menu},
    {"get", true, [](DriveCall& call) { queryControl(call, "get", controlTextJson); }},
    {"items", true, [](DriveCall& call) { queryControl(call, "items", itemsJson); }},
    {"state", true, [](DriveCall& call) { queryControl(call, "state", controlStateJson); }},
};

}  // namespace

const DriveCommand* findDriveCommand(std::string_view name) {
    // The match is exact and case-sensitive. The pointer returned refers to the constant table, so
    // it stays valid for the whole run and the caller does not own it.
    const auto row = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [name](const DriveCommand& each) { return each.name == name; });
    return row != std::end(kCommands) ? row : nullptr;
}

}  // namespace tallimer::drive
