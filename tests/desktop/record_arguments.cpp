// Stands in for the program that opens a kind of link: writes the link it was given to a file.
//   record-arguments FILE LINK
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    std::ofstream(argv[1], std::ios::binary) << argv[2];
    return 0;
}
