/*
 * Tells two typefaces apart by a scoped enum, nothing more.
 */
#pragma once

enum class Typeface { Body, Title };
