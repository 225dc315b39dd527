/*
 * Exercises late-bound member access, Variant conversion and the replaceable dialogs. Property
 * calls on a small test object go from a name to an ID and then to a handler in its table, or to
 * the dynamic hooks for a name the table lacks. Failures come back as a status rather than an
 * exception. The dialog tests queue answers first and then ask, since each question uses up one
 * answer.
 */
#include "core/platform/dispatch.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/platform/dialogs.h"
#include "core/platform/errors.h"

namespace dravelin {
namespace {

// Table members use IDs 1 to 3 and the dynamic one uses 2001, so the two ranges cannot collide.
class Counter : public Dispatchable {
 public:
  int value = 0;
  const DispatchTable& GetDispatchTable() const override {
    // The table is built once and shared by all Counters, which is why the handlers take the
    // object as a parameter instead of capturing it.
    static const DispatchTable t = [] {
      DispatchTable d;
      d.Add(
          "Value", 1, [](Dispatchable& s, auto) { return Variant(static_cast<Counter&>(s).value); },
          [](Dispatchable& s, const Variant& v) { static_cast<Counter&>(s).value = v.AsInt(); });
      d.Add("Twice", 2, [](Dispatchable& s, std::span<const Variant> args) {
        return Variant(static_cast<Counter&>(s).value * args[0].AsInt());
      });
      // The return type is spelled out because a body that only throws would deduce void.
      d.Add("Fail", 3, [](Dispatchable&, auto) -> Variant { throw std::runtime_error("boom"); });
      return d;
    }();
    return t;
  }

 protected:
  int32_t DynamicIdOfName(std::string_view name) const override { return name == "dyn" ? 2001 : -1; }
  bool InvokeDynamic(int32_t id, DispKind, std::span<const Variant>, Variant* r) override {
    if (id != 2001) return false;
    *r = Variant("dynamic");
    return true;
  }
};

TEST(Dispatch, MembersResolveByNameIgnoringCaseAndBlanks) {
  Counter c;
  EXPECT_TRUE(c.PutProperty(" value ", Variant(int32_t{21})).ok());
  Variant v;
  // The argument is a named variable because the span only points at it: 21 * 2 gives the 42
  // below.
  const Variant two(int32_t{2});
  ASSERT_TRUE(c.GetProperty("TWICE", v, std::span<const Variant>(&two, 1)).ok());
  EXPECT_EQ(v.AsInt(), 42);
  ASSERT_TRUE(c.GetProperty("dyn", v).ok());
  EXPECT_EQ(v.AsString(), "dynamic");
}

TEST(Dispatch, FailuresAreReportedNotThrown) {
  Counter c;
  Variant v;
  EXPECT_EQ(c.GetProperty("nothing", v).status, DispStatus::UnknownName);
  // ID 99 is in no table entry and InvokeDynamic returns false for it.
  EXPECT_EQ(c.Invoke(99, DispKind::Get, {}, &v).status, DispStatus::UnknownMember);
  // Twice was added without a setter.
  EXPECT_EQ(c.PutProperty("Twice", Variant(int32_t{1})).status, DispStatus::NotWritable);
  const DispResult r = c.GetProperty("Fail", v);
  EXPECT_EQ(r.status, DispStatus::Failed);
  EXPECT_EQ(r.message, "boom");
}

TEST(Variant, ConvertsInTheAutomationManner) {
  EXPECT_EQ(Variant(true).AsString(), "True");
  EXPECT_EQ(Variant(" 12 ").AsInt(), 12);
  EXPECT_EQ(Variant(2.5).AsString(), "2.5");
  EXPECT_TRUE(Variant(int32_t{3}).AsBool());
  EXPECT_TRUE(Variant("true").AsBool());
  EXPECT_THROW(Variant("x").AsInt(), EConvertError);
  EXPECT_EQ(Variant().AsString(), "");
}

TEST(Dialogs, ScriptedAnswersAreRecordedAndChecked) {
  ScriptedDialogs d;
  ScopedDialogs scope(d);
  d.Answer(DialogResult::All);
  EXPECT_EQ(Ask("Reset?", DialogButtons::YesNoCancelAll), DialogResult::All);
  ShowError("Chyba");  // OK-only boxes need no scripted answer
  EXPECT_EQ(d.messages(), (std::vector<std::string>{"Reset?", "Chyba"}));
  // The single queued answer was used by the first question, so this one finds none.
  EXPECT_THROW(Ask("Unscripted?", DialogButtons::YesNo), std::logic_error);
  // Ok is queued but YesNo does not offer it, so the script itself is reported as wrong.
  d.Answer(DialogResult::Ok);
  EXPECT_THROW(Ask("Not offered?", DialogButtons::YesNo), std::logic_error);
}

TEST(Dialogs, NonInteractiveFallsBackToTheSafeAnswer) {
  NonInteractiveDialogs yes(nullptr, DialogResult::Yes);
  EXPECT_EQ(yes.Show(DialogKind::Confirmation, "q", DialogButtons::YesNo), DialogResult::Yes);
  NonInteractiveDialogs all(nullptr, DialogResult::All);
  // All is not among these buttons, so the preset answer gives way to Cancel.
  EXPECT_EQ(all.Show(DialogKind::Confirmation, "q", DialogButtons::YesNoCancel),
            DialogResult::Cancel);
  EXPECT_EQ(all.Show(DialogKind::Error, "e", DialogButtons::Ok), DialogResult::Ok);
}

}  // namespace
}  // namespace dravelin
