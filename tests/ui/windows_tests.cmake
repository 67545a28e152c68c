# The Windows-only tests of the window: the guard's mutex and the real window under Wine.
