// Entry point. The command line and the backend choice live here; the engine
// core replaces this first loop with the real one.
int main() { return 0; }
