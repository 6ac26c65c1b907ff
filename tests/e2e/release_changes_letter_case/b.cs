// The release fixes the letter case of a message in Status and renames the
// field gold to Gold, which Reward uses; the mod changes another line of
// Status and doubles the reward. A release's change of letter case is a
// change: both of the mod's methods collide, the release's fix and field stay
// and the game runs as the release has it, with the mod's methods rejected.
using System;

public class Player
{
    private int gold = 10;
    private int hp = 30;

    public string Status()
    {
        string line = "hp of " + hp;
        return line + ", coins " + gold;
    }

    public void Reward(int amount)
    {
        gold += amount * 2;
    }

    public static void Main()
    {
        Player player = new Player();
        player.Reward(5);
        Console.WriteLine(player.Status());
    }
}
