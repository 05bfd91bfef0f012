// Links the services and the rules under them without the presentation: a call from a service to
// a screen leaves a symbol nothing here defines, and the build fails.
int main() { return 0; }
