#include "graphs/parabel.h"

bool EXPO = false;
TParabel *Parabel = nullptr;

TParabel::TParabel(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
}
