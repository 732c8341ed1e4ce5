#pragma once

namespace vendoria {
class Form1;

// One day of trade: the weather and demand, then the settlement and the report.
void ProcessaTemPo(Form1& form);

}  // namespace vendoria
