// The next release changes Main only.
using System;

public class Game
{
    public static int Score()
    {
        return 1;
    }

    public static void Main()
    {
        Console.WriteLine("new release, score " + Score());
    }
}
