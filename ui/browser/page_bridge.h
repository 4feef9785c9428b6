#pragma once

class TForm1;

// Ties the window to the page around it, which holds what Qt's canvas cannot: real buttons
// for the actions that a tablet reaches by no key and no context menu, and the result, the
// messages and the Rechenweg as text a screen reader reads. The page's script object
// dezimalbruchPage shows them; the page calls back through the module's functions.
void ConnectPageToForm(TForm1& form);
