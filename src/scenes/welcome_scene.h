#pragma once

class Object;

// A stand-in for the start scene: a greeting, a dancer and a button.
void BuildWelcomeScene(Object& root);
