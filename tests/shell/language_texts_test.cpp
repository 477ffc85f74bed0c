// The window's two languages: every one of the 38 texts that Lang switches, exactly, in both
// languages, and what a switch does to the run-time captions of Button1 and Button2.
#include <gtest/gtest.h>

#include <string>

#include "shell_rig.h"

namespace ostrel::shell {
namespace {

// Checks the texts against a table, reading every row back from the form by the same lookup. Part
// says where a row's text is found: in the hint or caption of a named control, or in the caption
// of an item of PM or Act, whose position is then written as digits in the control field. TextOf
// resolves one row and ExpectTexts goes through them all for one language. The tests start a
// ShellRig first, then change the language through Lang or the stored file and read the texts
// again.
enum class Part { Hint, Caption, PmItem, ActItem };

struct TextCase {
  // Used in the failure message alone; the lookup goes by control and part.
  int row;
  const char* control;  // a control's name, or the item's position for the menus
  Part part;
  const char* english;
  const char* russian;
};

// clang-format off
const TextCase kTexts[] = {
    {1, "List2", Part::Hint, "File and commands list", "Список команд и файлов"},
    {2, "List1", Part::Hint, "Number of command (symbol)", "Номер команды (символа)"},
    {3, "MSL", Part::Hint, "Command list", "Список команд"},
    {4, "Lang", Part::Hint, "Language", "Язык"},
    {5, "Button1", Part::Hint, "Symbol recognizing", "Вводится ли символ"},
    {6, "Button2", Part::Hint, "Create new symbol", "Создание нового символа"},
    {7, "Button3", Part::Hint, "Delete symbol and command", "Удаление команды и символа"},
    {8, "Button4", Part::Hint, "Hide main window", "Убрать окно"},
    {9, "Button5", Part::Hint, "Add new command to list", "Добавить новую команду в список"},
    {10, "Button6", Part::Hint, "Delete command from list", "Удалить команду из списка"},
    {11, "CB2", Part::Hint, "Set direction or record mouse moves",
     "Указываете мышью направление, иначе записываются сами движения"},
    {12, "UseMouse", Part::Hint, "Use mouse buttons or not", "Использовать кнопки мыши"},
    {13, "UseLeft", Part::Hint, "To enter symbol use left mouse button", "Для ввода использовать левую кнопку мыши"},
    {14, "UseRight", Part::Hint, "To enter symbol use right mouse button", "Для ввода использовать правую кнопку мыши"},
    {15, "UseMiddle", Part::Hint, "To enter symbol use middle mouse button", "Для ввода использовать среднюю кнопку мыши"},
    {16, "Button7", Part::Hint, "Who made it?", "Кто это сделал?"},
    {17, "SE", Part::Hint, "Symbol scale", "Масштаб отображения символа"},
    {18, "CheckBox1", Part::Caption, "Autoload", "Автозагрузка"},
    {19, "Label1", Part::Caption, "Symbol Scale:", "Масштаб символа:"},
    {20, "Button1", Part::Caption, "Start", "Старт"},
    {21, "Button2", Part::Caption, "Record", "Запись"},
    {22, "Button3", Part::Caption, "Delete", "Удалить"},
    {23, "Button4", Part::Caption, "Hide", "Скрыть"},
    {24, "Button5", Part::Caption, "Add", "Добавить"},
    {25, "Button6", Part::Caption, "Delete", "Удалить"},
    {26, "CB2", Part::Caption, "Advanced Record", "Точная запись"},
    {27, "UseMouse", Part::Caption, "Use mouse button", "Использовать кнопки мыши"},
    {28, "UseLeft", Part::Caption, "Left", "Левая"},
    {29, "UseRight", Part::Caption, "Right", "Правая"},
    {30, "UseMiddle", Part::Caption, "Middle", "Средняя"},
    {31, "0", Part::PmItem, "Restore", "Восстановить"},
    {32, "3", Part::PmItem, "Exit", "Выход"},  // last, after the settings' separator and item
    {33, "0", Part::ActItem, "File", "Файл"},
    {34, "1", Part::ActItem, "Command", "Команда"},
    {35, "2", Part::ActItem, "Custom", "Своё"},
    {36, "3", Part::ActItem, "Mail", "Письмо"},
    {37, "4", Part::ActItem, "Link", "Ссылка"},
    {38, "Button7", Part::Caption, "About", "О программе"},
};
// clang-format on

std::string CaptionOf(toolkit::Control& control) {
  if (auto* button = dynamic_cast<toolkit::Button*>(&control)) return button->Caption();
  if (auto* box = dynamic_cast<toolkit::CheckBox*>(&control)) return box->Caption();
  if (auto* radio = dynamic_cast<toolkit::RadioButton*>(&control)) return radio->Caption();
  if (auto* label = dynamic_cast<toolkit::Label*>(&control)) return label->Caption();
  // No row expects this text, so a row that asks for the caption of another kind of control fails
  // its comparison.
  return "(no caption)";
}

std::string TextOf(TForm1& form, const TextCase& text) {
  switch (text.part) {
    // The digits become an index: "3" gives PM's fourth item, Exit. A position past the end makes
    // at() throw, which fails the test.
    case Part::PmItem: return form.PM.Items().at(std::stoul(text.control))->Caption();
    case Part::ActItem: return form.Act.Items().at(std::stoul(text.control))->Caption();
    default: break;
  }
  // Hint and Caption rows get here, and their control field is matched against the control names.
  for (toolkit::Control* control : form.Controls())
    if (control->Name() == text.control)
      return text.part == Part::Hint ? control->Hint() : CaptionOf(*control);
  return "(no control)";
}

class LanguageTexts : public ::testing::Test {
 protected:
  testing::ShellRig rig;
  // Declared after rig, because it binds to a member of the rig, which must exist by then.
  TForm1& form = rig.form;

  void ExpectTexts(bool english) {
    for (const TextCase& text : kTexts)
      EXPECT_EQ(TextOf(form, text), english ? text.english : text.russian) << "row " << text.row;
  }
};

TEST_F(LanguageTexts, EveryRowSwitchesBetweenTheTwoLanguages) {
  // Guards the table itself: a deleted row would otherwise just go unchecked.
  ASSERT_EQ(std::size(kTexts), 38u);
  rig.Start();
  ExpectTexts(true);
  // The index follows the order of Lang's items, 0 for English and 1 for Russian, and
  // LanguageIndex takes the same number.
  form.Lang.UserPicked(1);
  EXPECT_EQ(form.Context.LanguageIndex, 1);
  ExpectTexts(false);
  form.Lang.UserPicked(0);
  EXPECT_EQ(form.Context.LanguageIndex, 0);
  ExpectTexts(true);
  EXPECT_EQ(form.Lang.Items(), (std::vector<std::string>{"English", "Russian"})) << "never translated";
}

TEST_F(LanguageTexts, AStoredLanguageOtherThanEnglishInAnyWayGivesTheRussianTexts) {
  // The stored name is compared exactly: even "english", which differs in one letter's case, gives
  // index 1.
  for (const char* stored : {"Russian", "english", "Deutsch", ""}) {
    // A new rig for each value, since the language is taken from the store at the start.
    testing::ShellRig other;
    other.Start(std::string("[Main]\r\nLanguage=") + stored + "\r\n");
    EXPECT_EQ(other.form.Context.LanguageIndex, 1) << stored;
    EXPECT_EQ(other.form.Button7.Caption(), "О программе") << stored;
  }
}

TEST_F(LanguageTexts, NoSelectedLanguageGivesTheRussianTextsUnderItsOwnIndex) {
  rig.Start();
  // Index -1 means that nothing is selected. The texts fall back to Russian, but LanguageIndex
  // stays -1 and is not turned into 1.
  form.Lang.SetItemIndex(-1);
  form.LangChange();
  EXPECT_EQ(form.Context.LanguageIndex, -1);
  ExpectTexts(false);
}

TEST_F(LanguageTexts, ASwitchDuringARunPutsTheIdleCaptionOnButton1AndTheRunGoesOn) {
  rig.Start("[Main]\r\nNum=1\r\n1=0 \r\n");
  std::string captionDuringRun;
  bool stillRunning = false;
  // Scheduled before the click below, because that click returns only after the run has ended, and
  // the switch must happen inside it.
  rig.desktop.After(30, [&] {
    form.Lang.UserPicked(1);
    captionDuringRun = form.Button1.Caption();
    // Kept in locals and checked after the run, since the next click changes this state.
    stillRunning = !form.Context.flags.Idle;
    form.Button1.UserClicked();  // stops the run
  });
  form.Button1.UserClicked();
  EXPECT_EQ(captionDuringRun, "Старт");
  EXPECT_TRUE(stillRunning);
}

}  // namespace
}  // namespace ostrel::shell
