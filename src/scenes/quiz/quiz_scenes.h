#pragma once

// Both quizzes: their scenes, screens and popups.
void RegisterQuizScenes();
