// A release that references mscorlib alone.
using System;

public class Game
{
    public static int Score()
    {
        return 1;
    }

    public static void Main()
    {
        Console.WriteLine("score " + Score());
    }
}
