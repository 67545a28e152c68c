// The handlers of the Start, Load and Save buttons.
#include "ui/form1.h"

namespace nonagrid {

void TForm1::StartClick() {}

void TForm1::LoadClick() {}

void TForm1::SaveClick() {}

}  // namespace nonagrid
