// The mod adds an event Started to Game, raises it in Play and subscribes to
// it in Main; the next release changes Score. A second program, compiled
// against the grafted assembly, subscribes to the event as well.
using System;

public class Game
{
    private int score;

    public int Score()
    {
        return score;
    }

    public void Play()
    {
        score += 10;
    }

    public static void Main()
    {
        Game game = new Game();
        game.Play();
        Console.WriteLine("score " + game.Score());
    }
}
