#pragma once

class Output;

// "PayTables/<folder>/5pay.gif" and its row record "5pay.txt" for each game.
void generatePayTables(Output& out);
