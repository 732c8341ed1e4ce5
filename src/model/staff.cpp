/*
 * Gives three functions of the main window bodies that change nothing.
 */
#include "model/staff.h"

#include "ui/main/form1.h"

namespace vendoria {

void hireEmployee(Form1&) {}
void fireEmployee(Form1&) {}
void DemiSSaoVolunTaria(Form1&) {}

}  // namespace vendoria
