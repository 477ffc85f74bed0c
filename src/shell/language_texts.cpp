/*
 * Gives the main window and its settings window their texts in one of two languages. Each row of a
 * constant table pairs a setter with an English and a Russian text; small helpers build the
 * setters from member pointers, so the table names controls without needing a form.
 * ApplyLanguageTexts walks the table and hands each setter the form and the chosen text. The form
 * calls it while it is being built and again when the language changes, so a row added to the
 * table takes part in both.
 */
#include "shell/language_texts.h"

#include <functional>
#include <string>

#include "shell/gest.h"
#include "texts/program_texts.h"

namespace ostrel::shell {
namespace {

// The closures made below all have different types; std::function holds them behind one signature.
// The form comes in at the call, so a row is tied to no window.
struct TextRow {
  std::function<void(TForm1&, std::string)> set;
  texts::Text text;
};

// The setter keeps just the member pointer and finds the control in the form it is given. Control
// is deduced from that pointer, so List2 and SE can share this helper although their classes
// differ; a class without SetHint fails to compile.
template <typename Control>
auto Hint(Control TForm1::*control) {
  return [control](TForm1& form, std::string text) { (form.*control).SetHint(std::move(text)); };
}

// Works as Hint does, for the caption. A control may have a row of each kind, as Button3 has.
template <typename Control>
auto Caption(Control TForm1::*control) {
  return [control](TForm1& form, std::string text) { (form.*control).SetCaption(std::move(text)); };
}

// No template is needed here, since the menu entries are all of type MenuItem.
auto MenuCaption(toolkit::MenuItem TForm1::*item) {
  return [item](TForm1& form, std::string text) { (form.*item).SetCaption(std::move(text)); };
}

// The pointer is to a member of SettingsForm, so the setter goes through form.SettingsWindow to
// reach the control.
template <typename Control>
auto SettingsHint(Control SettingsForm::*control) {
  return [control](TForm1& form, std::string text) {
    (form.SettingsWindow.*control).SetHint(std::move(text));
  };
}

// The settings window's own title belongs to the window and not to a member, so its row uses a
// lambda of its own.
template <typename Control>
auto SettingsCaption(Control SettingsForm::*control) {
  return [control](TForm1& form, std::string text) {
    (form.SettingsWindow.*control).SetCaption(std::move(text));
  };
}

// The std::function members are constructed at program start, so static initializers in other
// files must not count on this table. A control whose text depends on the language needs a row
// here, or it keeps its old text when the language changes.
const TextRow kTextRows[] = {
    {Hint(&TForm1::List2), {"File and commands list", "Список команд и файлов"}},
    {Hint(&TForm1::List1), {"Number of command (symbol)", "Номер команды (символа)"}},
    {Hint(&TForm1::MSL), {"Command list", "Список команд"}},
    {Hint(&TForm1::Lang), {"Language", "Язык"}},
    {Hint(&TForm1::Button1), {"Symbol recognizing", "Вводится ли символ"}},
    {Hint(&TForm1::Button2), {"Create new symbol", "Создание нового символа"}},
    {Hint(&TForm1::Button3), {"Delete symbol and command", "Удаление команды и символа"}},
    {Hint(&TForm1::Button4), {"Hide main window", "Убрать окно"}},
    {Hint(&TForm1::Button5), {"Add new command to list", "Добавить новую команду в список"}},
    {Hint(&TForm1::Button6), {"Delete command from list", "Удалить команду из списка"}},
    {Hint(&TForm1::CB2),
     {"Set direction or record mouse moves", "Указываете мышью направление, иначе записываются сами движения"}},
    {Hint(&TForm1::UseMouse), {"Use mouse buttons or not", "Использовать кнопки мыши"}},
    {Hint(&TForm1::UseLeft),
     {"To enter symbol use left mouse button", "Для ввода использовать левую кнопку мыши"}},
    {Hint(&TForm1::UseRight),
     {"To enter symbol use right mouse button", "Для ввода использовать правую кнопку мыши"}},
    {Hint(&TForm1::UseMiddle),
     {"To enter symbol use middle mouse button", "Для ввода использовать среднюю кнопку мыши"}},
    {Hint(&TForm1::Button7), {"Who made it?", "Кто это сделал?"}},
    {Hint(&TForm1::SE), {"Symbol scale", "Масштаб отображения символа"}},
    {Caption(&TForm1::CheckBox1), {"Autoload", "Автозагрузка"}},
    {Caption(&TForm1::Label1), {"Symbol Scale:", "Масштаб символа:"}},
    {Caption(&TForm1::Button1), texts::Start},
    {Caption(&TForm1::Button2), texts::Record},
    {Caption(&TForm1::Button3), {"Delete", "Удалить"}},
    {Caption(&TForm1::Button4), {"Hide", "Скрыть"}},
    {Caption(&TForm1::Button5), {"Add", "Добавить"}},
    {Caption(&TForm1::Button6), {"Delete", "Удалить"}},
    {Caption(&TForm1::CB2), {"Advanced Record", "Точная запись"}},
    {Caption(&TForm1::UseMouse), {"Use mouse button", "Использовать кнопки мыши"}},
    {Caption(&TForm1::UseLeft), {"Left", "Левая"}},
    {Caption(&TForm1::UseRight), {"Right", "Правая"}},
    {Caption(&TForm1::UseMiddle), {"Middle", "Средняя"}},
    {MenuCaption(&TForm1::Restore1), {"Restore", "Восстановить"}},
    {MenuCaption(&TForm1::Settings1), {"Settings...", "Настройки..."}},
    {MenuCaption(&TForm1::Exit1), {"Exit", "Выход"}},
    {MenuCaption(&TForm1::N1), {"File", "Файл"}},
    {MenuCaption(&TForm1::N2), {"Command", "Команда"}},
    {MenuCaption(&TForm1::N3), {"Custom", "Своё"}},
    {MenuCaption(&TForm1::N4), {"Mail", "Письмо"}},
    {MenuCaption(&TForm1::N5), {"Link", "Ссылка"}},
    {MenuCaption(&TForm1::ProgramItem), {"Program...", "Программа..."}},
    {MenuCaption(&TForm1::AllProgramsItem), {"All programs", "Все программы"}},
    {Caption(&TForm1::Button7), {"About", "О программе"}},
    // The settings dialog.
    {[](TForm1& form, std::string text) { form.SettingsWindow.SetCaption(std::move(text)); },
     {"Settings", "Настройки"}},
    {SettingsCaption(&SettingsForm::ExcludedLabel),
     {"Programs where gestures are off:", "Программы, где жесты не действуют:"}},
    {SettingsCaption(&SettingsForm::AddButton), {"Add", "Добавить"}},
    {SettingsHint(&SettingsForm::AddButton),
     {"Click a window to add its program (Esc cancels)",
      "Щёлкните окно программы, чтобы добавить её (Esc - отмена)"}},
    {SettingsCaption(&SettingsForm::RemoveButton), {"Remove", "Убрать"}},
    {SettingsHint(&SettingsForm::RemoveButton),
     {"Remove the selected program", "Убрать выбранную программу"}},
    {SettingsCaption(&SettingsForm::HoldCheck), {"Hold to drag, ms:", "Удержание, мс:"}},
    {SettingsHint(&SettingsForm::HoldCheck),
     {"A press held still this long becomes an ordinary press, for dragging",
      "Нажатие, удержанное на месте столько времени, становится обычным (для перетаскивания)"}},
    {SettingsHint(&SettingsForm::HoldEdit), {"300 to 2000 milliseconds", "От 300 до 2000 миллисекунд"}},
};

}  // namespace

// Each row's text is copied into a new string, so the table stays intact for the next call. With
// index 1 Button3 gets "Удалить"; -1, no selection, gives Russian as well. What a control shows at
// the time is overwritten: Button1 goes back to texts::Start.
void ApplyLanguageTexts(TForm1& form, std::int32_t languageIndex) {
  // Any language but English shows the Russian texts.
  for (const TextRow& row : kTextRows)
    row.set(form, std::string(languageIndex == 0 ? row.text.english : row.text.russian));
}

}  // namespace ostrel::shell
