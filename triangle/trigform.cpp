#include "triangle/trigform.h"

#include "common/randomsource.h"

TTrigForm *TrigForm = nullptr;

TTrigForm::TTrigForm(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    FormCreate();
}

void TTrigForm::FormCreate()
{
    Randomize();
}
