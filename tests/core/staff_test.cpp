// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/staff.h"
#include "core/form1_fixture.h"

namespace vendoria {
namespace {

using Lines = std::vector<std::string>;

// Expected for any day past 100 (the cases use 101 and 120), whatever the cash or headcount,
// because the day is checked before the other refusals.
const std::string kNoHiringLate =
    "message 64 \"Você não tem dinheiro para contratar novos empregados.\"";
// Expected when cash is below the 150 hire cost, even with five employees already, because money
// is checked before headcount.
const std::string kNoMoney = "message 64 \"Sem dinheiro para isso.\\nDesculpe.\"";
// Expected only once the day and cash checks pass and five employees are already on staff.
const std::string kFull = "message 64 \"Sua banca só pode ter até 5 empregados.\"";
// Of the answers the cases try, only 6 hires; 7, 1 and 2 leave everything as it was.
const std::string kHireAsk =
    "message 52 \"Contratar um novo empregado custa\\n$ 150. Quer contratar mesmo assim?\"";
// Answer 6 fires one employee and charges 300; answer 7 changes nothing.
const std::string kFireAsk =
    "message 36 \"Você deseja mandar embora um empregado?\\nIsso custará $ 300.\"";

// Every case resets the stand through set, which loops call again before each case.
class Staff : public Form1Test {
 protected:
  void SetUp() override { set(0, Currency::whole(200), "1"); }
  // Writes the state directly and puts "before" in the staff picture, payroll and cash displays,
  // so a check can tell whether the action repainted them. It then drains the recorded lines so
  // only the action's own output is compared.
  void set(std::uint8_t employees, Currency cash, const char* day) {
    form.State.Employees = employees;
    form.State.Cash = cash;
    form.State.DailyWage = Currency::whole(50);
    setDay(day);
    setStaffPicture("before");
    setPayroll("before");
    setCash("before");
    takeLines();
  }
};

// Day "100" is still allowed, so the cutoff lies after day 100. Cash of 149,99 is refused while
// exactly 150 passes, and a fifth hire from four employees still goes through.
TEST_F(Staff, HiringTestsDayThenMoneyThenHeadcountThenAsks) {
  struct Case {
    const char* day;
    Currency cash;
    std::uint8_t employees;
    int answer;  // 0: no question expected
    Lines lines;
    bool hired;
  } cases[] = {
      {"101", Currency::whole(1000), 0, 0, {kNoHiringLate, "answer 1"}, false},
      {"120", Currency::whole(0), 5, 0, {kNoHiringLate, "answer 1"}, false},
      {"100", Currency::whole(150), 0, 6, {kHireAsk, "answer 6"}, true},
      {"1", Currency::cents(14999), 0, 0, {kNoMoney, "answer 1"}, false},
      {"1", Currency::cents(14999), 5, 0, {kNoMoney, "answer 1"}, false},
      {"1", Currency::whole(150), 5, 0, {kFull, "answer 1"}, false},
      {"1", Currency::whole(900), 4, 6, {kHireAsk, "answer 6"}, true},
      {"1", Currency::whole(900), 2, 7, {kHireAsk, "answer 7"}, false},
      {"1", Currency::whole(900), 2, 1, {kHireAsk, "answer 1"}, false},
      {"1", Currency::whole(900), 2, 2, {kHireAsk, "answer 2"}, false},
  };
  for (const auto& c : cases) {
    set(c.employees, c.cash, c.day);
    // Only a case that expects the question queues an answer; a plain message is recorded as
    // answered with 1 without one.
    if (c.answer) platform.queueAnswer(c.answer);
    clickStaff();
    SCOPED_TRACE(::testing::Message()
                 << "day " << c.day << ", " << int(c.employees) << " employees");
    EXPECT_EQ(takeLines(), c.lines);
    if (c.hired) {
      EXPECT_EQ(form.State.Employees, c.employees + 1);
      EXPECT_EQ(form.State.Cash, c.cash - Currency::whole(150));
      EXPECT_EQ(staffShown(), "Image2(" + std::to_string(c.employees + 1) + ")");
      // With the daily wage fixed at 50, the first hire shows 1 × 50 = 50,00 and the fifth shows 5
      // × 50 = 250,00.
      EXPECT_EQ(payrollShown(), c.employees == 0 ? "50,00" : "250,00");
      // Cash after the 150 fee: 150 − 150 = 0,00, and 900 − 150 = 750,00.
      EXPECT_EQ(cashShown(), c.employees == 0 ? "0,00" : "750,00");
    } else {
      // A refusal, or any answer but 6, leaves the state and all three displays untouched.
      EXPECT_EQ(form.State.Employees, c.employees);
      EXPECT_EQ(form.State.Cash, c.cash);
      EXPECT_EQ(staffShown(), "before");
      EXPECT_EQ(payrollShown(), "before");
      EXPECT_EQ(cashShown(), "before");
    }
  }
}

TEST_F(Staff, FiringAsksAndMayLeaveCashBelowZero) {
  set(0, Currency::whole(100), "1");
  // With nobody to fire, only a notice is shown and no question is asked.
  clickPayroll();
  EXPECT_EQ(takeLines(),
            (Lines{"message 48 \"Você não tem empregados para demitir!\"", "answer 1"}));

  set(1, Currency::whole(100), "1");
  platform.queueAnswer(7);
  clickPayroll();
  EXPECT_EQ(takeLines(), (Lines{kFireAsk, "answer 7"}));
  EXPECT_EQ(form.State.Employees, 1);
  EXPECT_EQ(payrollShown(), "before");

  platform.queueAnswer(6);
  clickPayroll();
  EXPECT_EQ(takeLines(), (Lines{kFireAsk, "answer 6"}));
  EXPECT_EQ(form.State.Employees, 0);
  // 100 − 300 = −200: firing is not refused for lack of cash, so the balance may go below zero.
  EXPECT_EQ(form.State.Cash, Currency::whole(-200));
  EXPECT_EQ(payrollShown(), "0,00");
  EXPECT_EQ(cashShown(), "-200,00");
  EXPECT_EQ(staffShown(), "Image2(0)");

  // Firing does not look at the day or the period.
  set(3, Currency::whole(-50), "121");
  platform.queueAnswer(6);
  clickPayroll();
  EXPECT_EQ(form.State.Employees, 2);
  EXPECT_EQ(payrollShown(), "100,00");
  EXPECT_EQ(staffShown(), "Image2(2)");
}

// Resignations happen when cash is below 100 per employee. With three employees, 299,99 triggers
// them and 300 does not; with five, 499,99 does and 500 does not. With nobody employed, nothing
// happens even at −1000.
TEST_F(Staff, EveryoneResignsWhenCashFallsBelowAHundredEach) {
  struct Case {
    std::uint8_t employees;
    Currency cash;
    int resign;  // 0: nothing shown
  } cases[] = {
      {3, Currency::cents(29999), 3}, {3, Currency::whole(300), 0},
      {5, Currency::cents(49999), 5}, {5, Currency::whole(500), 0},
      {1, Currency::whole(-1000), 1}, {2, Currency::whole(-1), 2},
      {0, Currency::whole(-1000), 0}, {1, Currency::cents(9999), 1},
  };
  for (const auto& c : cases) {
    set(c.employees, c.cash, "10");
    // Called straight on the stand rather than through a click, so the rule is checked on its own.
    DemiSSaoVolunTaria(stand);
    SCOPED_TRACE(::testing::Message() << int(c.employees) << " employees");
    // Resignation never touches cash or its display; only the headcount, the staff picture and the
    // payroll change.
    EXPECT_EQ(form.State.Cash, c.cash);
    EXPECT_EQ(cashShown(), "before");
    if (c.resign == 0) {
      EXPECT_TRUE(takeLines().empty());
      EXPECT_EQ(form.State.Employees, c.employees);
      EXPECT_EQ(payrollShown(), "before");
      continue;
    }
    // All employees leave at once, and the count in the notice is the headcount before they left.
    EXPECT_EQ(takeLines(), (Lines{"message 48 \"Desculpe, mas " + std::to_string(c.resign) +
                                      " dos funcionários se demitiram.\\nTalvez isto lhe seja "
                                      "bom, por reduzir despesas.\"",
                                  "answer 1"}));
    EXPECT_EQ(form.State.Employees, 0);
    EXPECT_EQ(staffShown(), "Image2(0)");
    EXPECT_EQ(payrollShown(), "0,00");
  }
}

}  // namespace
}  // namespace vendoria
