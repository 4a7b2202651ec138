/*
 * Checks the widget behaviour the program relies on: grouped toggle buttons, modal dialogs closed
 * by buttons or keys with a continuation, forms freed on close, handlers that destroy their own
 * form, change events fired only by user input, bounded spin edits, errors from handlers routed to
 * a global hook, and actions shared by buttons and menus.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/widgets/action.h"
#include "platform/widgets/form.h"

namespace dolmira::platform {
namespace {

TEST(Widgets, ToggleButtonsOfAGroupAndAllowAllUp) {
  Form form("Form", nullptr);
  Button& a = form.Add<Button>("A");
  Button& b = form.Add<Button>("B");
  for (Button* button : {&a, &b}) {
    button->SetGroupIndex(1);
    button->SetAllowAllUp(true);
  }
  // Buttons sharing group index 1 act as radio buttons: pressing b below raises a.
  a.Click();
  EXPECT_TRUE(a.Down());
  b.Click();
  EXPECT_FALSE(a.Down());
  EXPECT_TRUE(b.Down());
  b.Click();
  EXPECT_FALSE(b.Down());
  b.SetAllowAllUp(false);
  // Without AllowAllUp, a second click cannot raise the only pressed button of the group, so b
  // stays down.
  b.Click();
  b.Click();
  EXPECT_TRUE(b.Down());
}

TEST(Widgets, DialogButtonsCloseWithTheirResultAndRunTheContinuation) {
  Form dialog("Dialog", nullptr);
  Button& ok = dialog.Add<Button>("Ok");
  ok.SetResult(ModalResult::Ok);
  ok.SetDefault(true);
  Button& cancel = dialog.Add<Button>("Cancel");
  cancel.SetResult(ModalResult::Cancel);
  cancel.SetCancel(true);

  std::vector<ModalResult> results;
  const auto run = [&] { dialog.ShowModal([&](ModalResult r) { results.push_back(r); }); };
  run();
  EXPECT_EQ(Form::OpenDialogs(), std::vector<Form*>{&dialog});
  ok.Click();
  run();
  // Escape is routed to the button marked SetCancel and closes with its Cancel result.
  dialog.KeyDown(kKeyEscape);
  run();
  // Enter presses the default button, which gives Ok.
  dialog.KeyDown(kKeyEnter);
  EXPECT_EQ(results,
            (std::vector<ModalResult>{ModalResult::Ok, ModalResult::Cancel, ModalResult::Ok}));
  EXPECT_TRUE(Form::OpenDialogs().empty());
  EXPECT_FALSE(dialog.Showing());
}

TEST(Widgets, AFormFreedOnCloseIsHandedToItsOwnerLast) {
  auto form = std::make_unique<Form>("Window", nullptr);
  std::vector<std::string> steps;
  form->SetOnClose([&] { steps.push_back("close"); });
  form->SetFreeOnClose(true);
  form->SetOnFree([&](Form&) {
    steps.push_back("free");
    // The handler destroys the form from inside Close, so Close must not touch the form after
    // calling it; this is why free comes after the continuation.
    form.reset();
  });
  form->ShowModal([&](ModalResult) { steps.push_back("continue"); });
  form->Close(ModalResult::Ok);
  EXPECT_EQ(steps, (std::vector<std::string>{"close", "continue", "free"}));
  EXPECT_EQ(form, nullptr);
}

TEST(Widgets, AButtonWhoseHandlerFreesItsFormIsNotTouchedAgain) {
  auto form = std::make_unique<Form>("Dialog", nullptr);
  Button& ok = form->Add<Button>("Ok");
  ok.SetResult(ModalResult::Ok);
  // The button has a result, so a normal click would go on to close the form; this handler frees
  // the form first.
  ok.SetOnClick([&] { form.reset(); });
  ok.Click();  // the sanitizers report any use of the freed button
  EXPECT_EQ(form, nullptr);
}

TEST(Widgets, ProgramTextChangesRunNoUserHandlers) {
  Form form("Form", nullptr);
  ComboBox& combo = form.Add<ComboBox>("Combo");
  int changes = 0;
  combo.SetOnChange([&] { ++changes; });
  combo.Items() = {"1", "2"};
  combo.SetText("12");
  combo.SetItemIndex(0);
  // Assigning Items and setting the text or index from code fires no OnChange.
  EXPECT_EQ(changes, 0);
  combo.Choose(1);
  EXPECT_EQ(combo.Text(), "2");
  // Typing replaces the whole text; "7" matches no item, so the index drops to -1, and Choose plus
  // Type make the two changes counted below.
  combo.Type("7");
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(changes, 2);
  combo.SetAllowTyping(false);
  combo.Type("9");
  EXPECT_EQ(combo.Text(), "7");

  TextBox& box = form.Add<TextBox>("Box");
  box.SetMaxLength(3);
  // MaxLength cuts typed text to its first 3 characters.
  box.Type("12345");
  EXPECT_EQ(box.Text(), "123");
  box.SetReadOnly(true);
  box.Type("9");
  EXPECT_EQ(box.Text(), "123");
}

TEST(Widgets, SpinEditBoundsWritesAndArrowsButNotTyping) {
  Form form("Form", nullptr);
  SpinEdit& spin = form.Add<SpinEdit>("Spin");
  spin.SetMin(1);
  spin.SetMax(120);
  spin.SetValue(500);
  EXPECT_EQ(spin.Value(), 120);
  spin.StepUp();
  EXPECT_EQ(spin.Value(), 120);
  // Typing is not clamped, so a typed 0 stays below the minimum of 1, while SetValue and StepUp
  // are held within the bounds.
  spin.Type("0");
  EXPECT_EQ(spin.Value(), 0);
  // Text that is not a number leaves the value at 1, here the minimum.
  spin.Type("x");
  EXPECT_EQ(spin.Value(), 1);
  spin.SetMax(1);
  spin.SetValue(37);
  EXPECT_EQ(spin.Value(), 37) << "equal bounds take the value unchanged";
  spin.SetMax(0);
  spin.SetValue(0);
  EXPECT_EQ(spin.Value(), 1) << "below both bounds: the minimum";
  spin.SetValue(5);
  EXPECT_EQ(spin.Value(), 0) << "above both bounds: the maximum";
}

TEST(Widgets, HandlerErrorsGoToTheApplicationHook) {
  Form form("Form", nullptr);
  Action& action = form.Add<Action>("Action");
  action.SetOnExecute([] { throw std::runtime_error("broken"); });
  // Without a hook, the exception is still caught and does not leave Execute.
  EXPECT_NO_THROW(action.Execute());
  std::vector<std::string> seen;
  SetApplicationErrorHook([&](const std::exception& e) { seen.push_back(e.what()); });
  action.Execute();
  // The hook is global state, so it is cleared to keep it from reaching later tests.
  SetApplicationErrorHook(nullptr);
  EXPECT_EQ(seen, std::vector<std::string>{"broken"});
}

TEST(Widgets, ButtonsAndMenuItemsRunTheirAction) {
  Form form("Form", nullptr);
  Action& action = form.Add<Action>("ActionGo");
  action.SetText(" Go");
  action.SetHint("Go on");
  int runs = 0;
  action.SetOnExecute([&] { ++runs; });
  Button& button = form.Add<Button>("BtnGo");
  button.SetAction(&action);
  // A button bound to an action shows the action's hint.
  EXPECT_EQ(button.Hint(), "Go on");
  PopupMenu& menu = form.Add<PopupMenu>("Menu");
  menu.AddItem("N1", &action);
  menu.AddSeparator();
  button.Click();
  menu.Choose("N1");
  action.SetEnabled(false);
  // Once the action is disabled, the button's click no longer runs it, so the count stays at 2.
  button.Click();
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace dolmira::platform
